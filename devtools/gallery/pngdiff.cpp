// Compares the pixels of two pictures: exit status 0 when they are equal, 1 when they differ
// (with how many pixels, or the two sizes, on standard output), 2 when one cannot be read.
// The gallery's compare uses it for files whose bytes differ.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace {

SDL_Surface* loadRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "gallery_pngdiff: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gallery_pngdiff A.png B.png\n");
        return 2;
    }
    SDL_Surface* a = loadRgba(argv[1]);
    SDL_Surface* b = a ? loadRgba(argv[2]) : nullptr;
    int status = 2;
    if (a && b) {
        if (a->w != b->w || a->h != b->h) {
            std::printf("%dx%d against %dx%d\n", a->w, a->h, b->w, b->h);
            status = 1;
        } else {
            long differing = 0;
            for (int y = 0; y < a->h; ++y) {
                const auto* ra = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
                const auto* rb = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
                for (int x = 0; x < a->w; ++x)
                    if (std::memcmp(ra + 4 * x, rb + 4 * x, 4) != 0) ++differing;
            }
            if (differing > 0) std::printf("%ld pixels\n", differing);
            status = differing > 0 ? 1 : 0;
        }
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return status;
}
