#pragma once
// Small sprite sets written into a temporary resource folder, for the factory's tests.
#include <cstdint>
#include <filesystem>
#include <string>

namespace animtest {

// Writes an opaque RGBA PNG of w by h pixels in one colour.
void writePng(const std::filesystem::path& file, int w, int h, std::uint32_t rgba = 0x4080c0ff);

// A resource folder of its own, removed at the end.
class TempResources {
public:
    TempResources();
    ~TempResources();
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // data/anims/<unit>.txt with the given text, and (unless withPicture is false) its
    // sheet picture data/anims/<unit>.png of the given size.
    void addUnit(const std::string& unit, const std::string& text, int sheetW, int sheetH,
                 bool withPicture = true) const;

private:
    std::filesystem::path dir_;
};

}  // namespace animtest

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/engine/FakeClockEngine.h"

namespace animtest {

// Collects the game log's lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return *lines_; }
    bool contains(const std::string& part) const;

private:
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace animtest
