/*
 * Gives a test its own game: two temporary folders, a headless engine over them and a log sink
 * that collects lines in memory. The constructor makes only the engine, so a test can add
 * resources and register states before boot() starts the game. The logger, the build switches and
 * the state registry are global, so two of these must not overlap, and the destructor resets them.
 */
#include "tests/frame/FrameEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/CGameStateManager.h"
#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "frame/Startup.h"

namespace fs = std::filesystem;

namespace {

std::string tempDir(const char* what) {
    // mkdtemp replaces the six X characters in place, hence the writable data(). Without a folder
    // no test can run, so failure aborts.
    std::string tmpl = (fs::temp_directory_path() / (std::string("pomvale-frame-") + what + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

// A 1 by 1 RGBA picture.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
    0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF,
    0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

}  // namespace

eng::DeviceInfo FrameEnv::desktop() {
    eng::DeviceInfo d;
    d.platformName = "Desktop";
    d.model = "Desktop";
    return d;
}

eng::DeviceInfo FrameEnv::android() {
    eng::DeviceInfo d;
    d.platformName = "Android";
    d.model = "Nexus";
    return d;
}

FrameEnv::FrameEnv(eng::DeviceInfo device) : docs(tempDir("docs")), res(tempDir("res")), device_(std::move(device)) {
    // The sink captures this, so it must not outlive the object; the destructor resets the logger.
    SetLogSink([this](const std::string& line) { log.push_back(line); });
    makeEngine();
}

FrameEnv::~FrameEnv() {
    // The game goes first, while its engine still exists, and the folders last, once nothing uses
    // them. The error_code overloads keep a failed removal from throwing out of the destructor.
    shutdownGame();
    engine_.reset();
    CGameStateManager::ClearRegistry();
    ResetMainConfig();
    ResetLogger();
    std::error_code ec;
    fs::remove_all(docs, ec);
    fs::remove_all(res, ec);
}

void FrameEnv::makeEngine() {
    eng::EngineConfig cfg;
    cfg.headless = true;
    cfg.documentsDir = docs;
    cfg.resourceDir = res;
    cfg.device = device_;
    engine_ = std::make_unique<eng::Engine>(cfg);
}

eng::RecordingAudio& FrameEnv::audio() { return dynamic_cast<eng::RecordingAudio&>(engine_->audio()); }

void FrameEnv::boot(eng::Options opts) {
    if (!opts.seed) opts.seed = 1;
    opts.headless = true;
    StartGame(*engine_, opts);
    // The start-up resets the logger from the build switches; keep capturing.
    SetLogSink([this](const std::string& line) { log.push_back(line); });
    booted_ = true;
    step();
}

void FrameEnv::shutdownGame() {
    // Lets restart() and the destructor call this whether or not a game is running.
    if (!booted_) return;
    ShutdownGame();
    SetLogSink([this](const std::string& line) { log.push_back(line); });
    booted_ = false;
}

void FrameEnv::restart(eng::Options opts) {
    shutdownGame();
    // Destroyed before makeEngine(), as assigning over it would build the new engine while the old
    // one still lived. Folders, registered states and collected log lines are kept.
    engine_.reset();
    makeEngine();
    boot(opts);
}

void FrameEnv::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->stepFrame();
}

void FrameEnv::writeDoc(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(fs::path(docs) / name, std::ios::binary | std::ios::trunc) << text;
}

// A missing file reads as an empty string, just like an empty one; docExists() tells them apart.
std::string FrameEnv::readDoc(const std::string& name) const {
    std::ifstream in(fs::path(docs) / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FrameEnv::docExists(const std::string& name) const { return fs::exists(fs::path(docs) / name); }

void FrameEnv::addPicture(const std::string& name) {
    // The size is passed because the bytes contain zeros, at which a plain C string would end.
    addResource(name, std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
}

void FrameEnv::addResource(const std::string& name, const std::string& bytes) {
    fs::path p = fs::path(res) / name;
    // Allows names with folders, such as "GS_SelectLevel/levelEnabled.png".
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

bool FrameEnv::logged(const std::string& part) const {
    for (const auto& l : log)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
