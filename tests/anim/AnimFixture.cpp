/*
 * Builds the inputs of the animation tests: PNG pictures encoded by hand, a temporary resource
 * folder holding them beside their unit texts, and a capture of the log. writePng packs the pixels
 * into a zlib stream and wraps that in chunks. The folder and the capture undo their work in their
 * destructors.
 */
#include "AnimFixture.h"

#include <array>
#include <fstream>
#include <random>
#include <vector>

#include "frame/Log.h"

namespace animtest {

namespace {

// Returns the running value without the final inversion, which chunk applies. The table is built
// on the first call.
std::uint32_t crc32(const std::uint8_t* p, size_t n, std::uint32_t c = 0xffffffffu) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t v = i;
            for (int k = 0; k < 8; ++k) v = (v & 1) ? 0xedb88320u ^ (v >> 1) : v >> 1;
            t[i] = v;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xff] ^ (c >> 8);
    return c;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(std::uint8_t(v >> s));
}

// The length counts the data alone, while the checksum also covers the four type letters; start
// marks where they begin.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, std::uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start) ^ 0xffffffffu);
}

}  // namespace

void writePng(const std::filesystem::path& file, int w, int h, std::uint32_t rgba) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x)
            for (int s = 24; s >= 0; s -= 8) raw.push_back(std::uint8_t(rgba >> s));
    }
    // zlib stream of stored (uncompressed) blocks.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // A stored block holds at most 65535 bytes. A 512 by 512 picture has 512 rows of 2049 bytes,
    // 1049088 in all, so it takes 16 full blocks and a last one of 528. With no rows at all the
    // loop still writes one empty final block.
    for (size_t pos = 0; pos < raw.size() || raw.empty();) {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        // The length is followed by its complement, both low byte first.
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
        if (last) break;
    }
    // Adler-32 of the unpacked bytes ends the zlib stream, high byte first.
    std::uint32_t a = 1, b = 0;
    for (auto c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, std::uint32_t(w));
    put32(ihdr, std::uint32_t(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), long(png.size()));
}

TempResources::TempResources() {
    std::random_device rd;
    // The random suffix keeps test runs from sharing a folder.
    dir_ = std::filesystem::temp_directory_path() / ("pomvale-anim-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_ / "data" / "anims");
}

TempResources::~TempResources() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TempResources::addUnit(const std::string& unit, const std::string& text, int sheetW, int sheetH,
                            bool withPicture) const {
    const auto base = dir_ / "data" / "anims";
    std::ofstream(base / (unit + ".txt")) << text;
    if (withPicture) writePng(base / (unit + ".png"), sheetW, sheetH);
}

}  // namespace animtest

namespace animtest {

LogCapture::LogCapture() {
    // The sink shares ownership of the list, so it does not depend on this object's address.
    SetLogSink([lines = lines_](const std::string& line) { lines->push_back(line); });
}

// Clears the sink and does not put an earlier one back, so two captures must not overlap.
LogCapture::~LogCapture() { SetLogSink(nullptr); }

bool LogCapture::contains(const std::string& part) const {
    for (const auto& l : *lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace animtest
