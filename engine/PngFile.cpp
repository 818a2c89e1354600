/*
 * Encodes a surface row by row through libpng into a temporary file, which takes the final name
 * only once it is complete and closed. A failure at any step removes the temporary file and leaves
 * whatever stood at the path as it was.
 */
#include "engine/PngFile.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "engine/Log.h"

namespace eng {

namespace {

// libpng reports errors by longjmp; the writer keeps no C++ objects alive across it.
bool encode(std::FILE* f, SDL_Surface* s, std::vector<png_byte>& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Any libpng call below that fails jumps back to here, so this one branch frees the structs
    // for all of them. The row buffer belongs to the caller, so the jump skips no destructor.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    // The fastest deflate, and one cheap filter that still halves a screenshot's size.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, which may be larger than w * 4.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        png_byte* out = row.data();
        if (s->format->format == SDL_PIXELFORMAT_ARGB8888) {
            for (int x = 0; x < s->w; ++x, out += 4) {
                const Uint32 p = src[x];
                // ARGB8888 is a packed 32-bit value, so shifts give the RGBA byte order on any
                // endianness: 0x80FF0010 becomes FF 00 10 80.
                out[0] = png_byte(p >> 16);
                out[1] = png_byte(p >> 8);
                out[2] = png_byte(p);
                out[3] = png_byte(p >> 24);
            }
        } else {
            for (int x = 0; x < s->w; ++x, out += 4) SDL_GetRGBA(src[x], s->format, &out[0], &out[1], &out[2], &out[3]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::string& path, SDL_Surface* surface) {
    // The encoder reads every pixel as a Uint32, so other pixel sizes are refused before a file is
    // made.
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        logLine("cannot write " + path);
        return false;
    }
    std::vector<png_byte> row(static_cast<size_t>(surface->w) * 4);
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const bool ok = encode(f, surface, row);
    if (locked) SDL_UnlockSurface(surface);
    // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close;
    // it must be checked before the rename.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
        logLine("cannot write " + path);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
