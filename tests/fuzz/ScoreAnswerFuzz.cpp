// The score server's position answer: whatever the body, the client either finds no position
// or a finite number that the body marked.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "online/HighScoresManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    if (auto position = HighScoresManager::ParsePosition(body)) {
        fuzz::check(std::isfinite(*position), "a position that is not a finite number");
        fuzz::check(body.find("!position!=") != std::string::npos, "a position from a body without the marker");
        // The position goes back to the server in a post as plain decimals.
        const std::string plain = HighScoresManager::PlainNumber(*position);
        fuzz::check(!plain.empty() && plain.find_first_of(" \n&=") == std::string::npos, "a position that cannot be sent");
    }
    return 0;
}
