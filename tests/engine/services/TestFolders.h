/*
 * Gives a test its own documents and resource folders on disk, emptied at construction and deleted
 * at destruction, and builds sound bytes in memory that writeResource can put there.
 */
#pragma once
// A fresh pair of documents and resource folders for one test, with small sound files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace svc_test {

namespace fs = std::filesystem;

// A mono or stereo 16-bit PCM WAV file of `ms` milliseconds of a square wave.
inline std::string wavBytes(int ms, int rate = 22050, int channels = 2) {
    // At 22050 frames a second, 100 ms give 2205 frames and, in stereo, 8820 data bytes; at that
    // rate the 32-bit product wraps above 194783 ms.
    uint32_t frames = static_cast<uint32_t>(rate) * static_cast<uint32_t>(ms) / 1000;
    uint32_t dataBytes = frames * channels * 2;
    std::string w;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += static_cast<char>(v >> (8 * i) & 0xFF); };
    auto u16 = [&](uint16_t v) { w += static_cast<char>(v & 0xFF); w += static_cast<char>(v >> 8); };
    // The RIFF size leaves out its own first eight bytes, so 36 stands for the rest of the 44-byte
    // header.
    w += "RIFF"; u32(36 + dataBytes); w += "WAVE";
    w += "fmt "; u32(16); u16(1); u16(static_cast<uint16_t>(channels)); u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2)); u16(static_cast<uint16_t>(channels * 2)); u16(16);
    w += "data"; u32(dataBytes);
    for (uint32_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) u16(static_cast<uint16_t>((f / 25) % 2 ? 8000 : -8000));
    return w;
}

class TestFolders {
public:
    TestFolders() {
        // A current test exists only while one runs, so construct this in a test body or fixture,
        // once per test: a second one would empty the same root.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("pomvale-svc-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(root_);
        fs::create_directories(docs());
        fs::create_directories(res() / "sounds");
    }
    ~TestFolders() { fs::remove_all(root_); }
    fs::path docs() const { return root_ / "docs"; }
    fs::path res() const { return root_ / "res"; }
    void writeResource(const std::string& name, const std::string& bytes) const {
        fs::create_directories((res() / name).parent_path());
        // The temporary stream closes when the statement ends, so the file is complete on return.
        std::ofstream(res() / name, std::ios::binary) << bytes;
    }

private:
    fs::path root_;
};

}  // namespace svc_test
