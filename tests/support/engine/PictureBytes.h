#pragma once
// Picture files made in memory for tests: the header of a PNG or JPEG that declares any size
// (whatever follows), and real pictures encoded by SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace picture_test {

inline std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
    return be32(std::uint32_t(data.size())) + type + data + be32(crc32(type + data));
}

// A PNG with a proper header chunk declaring w by h (8-bit RGBA) and no picture data.
inline std::string pngDeclaring(std::uint32_t w, std::uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5)) +
           pngChunk("IEND", "");
}

// A JPEG start, an APP0 segment, and a baseline frame header declaring w by h.
inline std::string jpegDeclaring(unsigned w, unsigned h) {
    auto be16 = [](unsigned v) { return std::string{char(v >> 8), char(v & 0xFF)}; };
    return std::string("\xFF\xD8", 2) + "\xFF\xE0" + be16(16) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) +
           "\xFF\xC0" + be16(11) + "\x08" + be16(h) + be16(w) + std::string("\x01\x01\x11\x00", 4) +
           std::string("\xFF\xD9", 2);
}

// A grey w by h progressive JPEG (one component, a multiple of 8 each way): its DC scan, then
// `acScans` copies of one scan of every AC coefficient, which is a few runs of empty blocks.
// Repeated, such a scan is a few bytes that cost the decoder a pass over the whole picture.
inline std::string progressiveJpeg(unsigned w, unsigned h, int acScans) {
    auto be16 = [](unsigned v) { return std::string{char(v >> 8), char(v & 0xFF)}; };
    auto segment = [&](unsigned char marker, const std::string& payload) {
        return std::string{'\xFF', char(marker)} + be16(unsigned(payload.size()) + 2) + payload;
    };
    // Bits to bytes, padded with ones, each 0xFF followed by a stuffed 0.
    auto coded = [](std::string bits) {
        while (bits.size() % 8) bits += '1';
        std::string out;
        for (size_t i = 0; i < bits.size(); i += 8) {
            const char byte = char(std::stoi(bits.substr(i, 8), nullptr, 2));
            out += byte;
            if (byte == '\xFF') out += '\0';
        }
        return out;
    };
    auto binary = [](unsigned v, int digits) {
        std::string s;
        for (int k = digits - 1; k >= 0; --k) s += char('0' + (v >> k & 1));
        return s;
    };
    const unsigned blocks = (w / 8) * (h / 8);
    std::string out("\xFF\xD8", 2);
    out += segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));
    out += segment(0xC2, "\x08" + be16(h) + be16(w) + std::string("\x01\x01\x11\x00", 4));
    // DC table: difference category 0 as "0". AC table: EOB14 as "0", EOB2 as "10".
    out += segment(0xC4, std::string("\x00\x01", 2) + std::string(15, '\0') + std::string(1, '\0'));
    out += segment(0xC4, std::string("\x10\x01\x01", 3) + std::string(14, '\0') + "\xE0\x20");
    out += segment(0xDA, std::string("\x01\x01\x00\x00\x00\x00", 6)) + coded(std::string(blocks, '0'));
    std::string runs;
    unsigned left = blocks;
    for (; left >= 16384; left -= std::min(left, 32767u)) runs += "0" + binary(std::min(left, 32767u) - 16384, 14);
    for (; left >= 4; left -= std::min(left, 7u)) runs += "10" + binary(std::min(left, 7u) - 4, 2);
    const std::string ac = segment(0xDA, std::string("\x01\x01\x00\x01\x3F\x00", 6)) + coded(runs);
    for (int i = 0; i < acScans; ++i) out += ac;
    return out + std::string("\xFF\xD9", 2);
}

// A surface encoded as PNG (or JPEG).
inline std::string encodedSurface(SDL_Surface* s, bool jpeg = false) {
    std::string out;
    SDL_RWops* rw = SDL_AllocRW();
    struct Sink { std::string* out; };
    Sink sink{&out};
    rw->hidden.unknown.data1 = &sink;
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
        static_cast<Sink*>(ctx->hidden.unknown.data1)->out->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    const int rc = jpeg ? IMG_SaveJPG_RW(s, rw, 1, 90) : IMG_SavePNG_RW(s, rw, 1);
    return rc == 0 ? out : std::string();
}

// A real w by h picture, encoded as PNG (or JPEG), in one colour.
inline std::string encoded(int w, int h, bool jpeg = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    SDL_FillRect(s, nullptr, 0xFF3366AAu);
    std::string out = encodedSurface(s, jpeg);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace picture_test
