// A picture as the catalogue server may send it: the header check decides, and what it lets
// through is decoded at the size it declared and no larger.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/PictureCheck.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::documents();  // SDL_image set up by the engine
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    eng::PictureHeader header;
    std::string why;
    const bool passes = eng::checkPictureHeader(bytes, header, why);
    if (passes)
        fuzz::check(header.width > 0 && header.height > 0 && header.width <= eng::kMaxPictureSide &&
                        header.height <= eng::kMaxPictureSide &&
                        long(header.width) * header.height <= eng::kMaxPicturePixels,
                    "a header past the limits passed");
    if (SDL_Surface* s = eng::decodePicture(bytes, why)) {
        fuzz::check(passes && s->w == header.width && s->h == header.height, "a picture decoded past its header");
        SDL_FreeSurface(s);
    }
    return 0;
}
