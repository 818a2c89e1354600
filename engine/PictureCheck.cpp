#include "engine/PictureCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

namespace eng {

namespace {

std::uint32_t be32(std::string_view b, size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}

unsigned be16(std::string_view b, size_t at) { return unsigned(std::uint8_t(b[at])) << 8 | std::uint8_t(b[at + 1]); }

std::string tooLarge(std::uint64_t w, std::uint64_t h) {
    return "declares " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than a picture may have (" +
           std::to_string(kMaxPictureSide) + " a side, " + std::to_string(kMaxPicturePixels) + " in all)";
}

bool withinLimits(std::uint64_t w, std::uint64_t h) {
    return w <= std::uint64_t(kMaxPictureSide) && h <= std::uint64_t(kMaxPictureSide) &&
           w * h <= std::uint64_t(kMaxPicturePixels);
}

bool readPng(std::string_view b, PictureHeader& h, std::string& why) {
    // The signature, then the first chunk must be IHDR with its 13 bytes.
    if (b.size() < 8 + 8 + 13 || be32(b, 8) != 13 || b.substr(12, 4) != "IHDR" || be32(b, 16) == 0 ||
        be32(b, 20) == 0) {
        why = "broken PNG header";
        return false;
    }
    const std::uint32_t w = be32(b, 16), ht = be32(b, 20);
    if (!withinLimits(w, ht)) {
        why = tooLarge(w, ht);
        return false;
    }
    h = {PictureHeader::Format::Png, int(w), int(ht)};
    return true;
}

// Scans from `at` on (segments by length, each scan's coded data up to the next marker),
// counted only as far as one past `limit`: each costs the decoder a pass over the picture.
int countScans(std::string_view b, size_t at, int limit) {
    int scans = 0;
    while (at + 4 <= b.size() && scans <= limit) {
        if (std::uint8_t(b[at]) != 0xFF) return scans;
        const std::uint8_t marker = std::uint8_t(b[at + 1]);
        if (marker == 0xD9) return scans;
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        at += 2 + be16(b, at + 2);
        if (marker != 0xDA) continue;
        ++scans;
        // Coded data: a 0xFF in it is followed by 0 (a stuffed byte) or a restart marker.
        for (;; ++at) {
            at = b.find('\xFF', at);
            if (at == std::string_view::npos || at + 1 >= b.size()) return scans;
            const std::uint8_t next = std::uint8_t(b[at + 1]);
            if (next != 0 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) break;
        }
    }
    return scans;
}

// The frame header (SOFn) gives the size; the segments before it are passed over by length.
bool readJpeg(std::string_view b, PictureHeader& h, std::string& why) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (std::uint8_t(b[at]) != 0xFF) break;
        const std::uint8_t marker = std::uint8_t(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length of their own
            at += 2;
            continue;
        }
        const unsigned len = be16(b, at + 2);
        if (len < 2) break;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (len < 8 || at + 2 + 7 > b.size()) break;
            const unsigned height = be16(b, at + 5), width = be16(b, at + 7);
            // A height of 0 is given later in the data, where it cannot be checked first.
            if (width == 0 || height == 0) break;
            if (!withinLimits(width, height)) {
                why = tooLarge(width, height);
                return false;
            }
            if (countScans(b, at + 2 + len, kMaxJpegScans) > kMaxJpegScans) {
                why = "has more than " + std::to_string(kMaxJpegScans) + " scans, more than a picture may have";
                return false;
            }
            h = {PictureHeader::Format::Jpeg, int(width), int(height)};
            return true;
        }
        if (marker == 0xDA || marker == 0xD9) break;  // image data or its end before any frame header
        at += 2 + len;
    }
    why = "broken JPEG header";
    return false;
}

}  // namespace

bool checkPictureHeader(std::string_view bytes, PictureHeader& header, std::string& why) {
    if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return readPng(bytes, header, why);
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") return readJpeg(bytes, header, why);
    why = "not a PNG or JPEG picture";
    return false;
}

SDL_Surface* decodePicture(const std::string& bytes, std::string& why) {
    PictureHeader header;
    if (!checkPictureHeader(bytes, header, why)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        why = SDL_GetError();
        return nullptr;
    }
    // The decoder of the format checked and no other: a general load would try every format it
    // knows on bytes its own JPEG test refuses, the SVG one among them, which reads any size.
    SDL_Surface* s = header.format == PictureHeader::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!s) {
        why = IMG_GetError();
        return nullptr;
    }
    // The decoder must have made what the header declared, and no more.
    if (s->w != header.width || s->h != header.height) {
        why = "decodes to a size other than its header's";
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace eng
