#pragma once
// What the fuzz targets share: a headless engine on a documents folder of its own, made at
// the first input and kept for the run, and a check that stops the run with a message.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/Log.h"

namespace fuzz {

class Documents {
public:
    Documents() {
        // In memory where there is such a folder: every save ends with an fsync.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        // libFuzzer ends a run without the destructors, so the folder is named by the process
        // and the next run removes those of processes that are gone.
        removeLeftovers(base);
        dir_ = (base / (kPrefix + std::to_string(::getpid()))).string();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        if (!std::filesystem::create_directory(dir_, ec)) std::abort();
        // The targets' inputs are hostile by design: the game's complaints about them are noise.
        eng::setLogSink([](const std::string&) {});
        SetLogSink([](const std::string&) {});
        eng::EngineConfig cfg;
        cfg.headless = true;
        cfg.documentsDir = dir_;
        cfg.resourceDir = dir_;
        engine_ = std::make_unique<eng::Engine>(cfg);
    }
    ~Documents() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    eng::Engine& engine() { return *engine_; }
    const std::string& dir() const { return dir_; }

private:
    static constexpr const char* kPrefix = "pomvale-fuzz-";
    static void removeLeftovers(const std::filesystem::path& base) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(kPrefix, 0) != 0) continue;
            const std::string pid = name.substr(std::string(kPrefix).size());
            if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
            if (::kill(pid_t(std::stol(pid)), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(e.path(), ec);
        }
    }
    std::string dir_;
    std::unique_ptr<eng::Engine> engine_;
};

// One for the whole run.
inline Documents& documents() {
    static Documents d;
    return d;
}

// A property of the code under test that an input broke.
inline void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// Two texts that must be equal; when they are not, both are shown with their line breaks.
inline void checkSame(const std::string& a, const std::string& b, const char* what) {
    if (a == b) return;
    auto shown = [](const std::string& t) {
        std::string out;
        for (unsigned char c : t) {
            if (c == '\n') out += "\\n\n";
            else if (c < 0x20 || c >= 0x7F) out += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
            else out += char(c);
        }
        return out;
    };
    std::fprintf(stderr, "fuzz: %s\n--- first\n%s\n--- second\n%s\n", what, shown(a).c_str(), shown(b).c_str());
    std::abort();
}

}  // namespace fuzz
