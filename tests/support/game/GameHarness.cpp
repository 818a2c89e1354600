/*
 * Boots a headless game for a test and drives it frame by frame. The constructor puts the advert
 * switch and the server addresses in place before boot() makes the engine and starts the game; the
 * destructor stops the game first and then resets them. Touches and keys are only queued, so they
 * need a frame stepped after them. Queries read the state manager, the display tree, the documents
 * folder or the log, which the engine's and the game's sinks fill together and which a restart
 * keeps.
 */
#include "tests/support/game/GameHarness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "frame/BuildSettings.h"
#include "frame/CGameStateManager.h"
#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "frame/Startup.h"
#include "gameplay/LevelData.h"
#include "src/Game.h"

namespace fs = std::filesystem;

namespace {

std::string makeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "pomvale-game-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer,
    // and it creates the folder as well.
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

// Depth first from `o`; stops when visit answers true.
bool walk(eng::DisplayObject* o, const std::function<bool(eng::DisplayObject*)>& visit) {
    if (!o) return false;
    if (visit(o)) return true;
    // The kind is checked before the static_cast, which checks nothing itself. A true from a child
    // returns through every level, so no later sibling is visited.
    if (o->kind() == eng::DisplayObject::Kind::Group)
        for (const auto& c : static_cast<eng::Group*>(o)->children())
            if (walk(c.get(), visit)) return true;
    return false;
}

// A loopback port that is bound but never listens: every connection to it is refused at
// once, whatever else runs on this machine at the game's default addresses.
int bindRefusingPort(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below then reads back which one it was.
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    // The size check comes first because the subtraction is unsigned and would wrap for a string
    // shorter than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Config{}) {}

GameHarness::GameHarness(Config cfg) : cfg_(std::move(cfg)) {
    if (!cfg_.adverts) MutableMainConfigForTests().noAds = true;
    int port = 0;
    refusingSocket_ = bindRefusingPort(port);
    // The socket stays open as long as the harness, which keeps the port taken. When none could be
    // bound, the addresses are left without an override.
    if (refusingSocket_ >= 0) {
        const std::string nowhere = "http://127.0.0.1:" + std::to_string(port) + "/";
        SetBuildSettingsOverride("serverLinkProduction=" + nowhere + "\nserverLinkTest=" + nowhere +
                                 "\nmoreGamesServer=" + nowhere + "\ngameServer=" + nowhere + "\n");
    }
    if (cfg_.documentsDir.empty()) {
        docs_ = makeTempDir();
        // Only a folder made here is removed by the destructor; one named by the test stays, so
        // that a later harness can boot on it.
        ownDocs_ = true;
    } else {
        docs_ = cfg_.documentsDir;
        fs::create_directories(docs_);
    }
    boot();
}

GameHarness::~GameHarness() {
    // A screen that asks for a state by a name no screen has is a mistake whatever the test.
    for (const std::string& line : log_)
        if (line.find("No state named") != std::string::npos) ADD_FAILURE() << "the game asked for " << line;
    // The game stops before its settings are reset, its refusing port is given up and its folder
    // is removed.
    shutdown();
    ResetMainConfig();
    SetBuildSettingsOverride("");
    if (refusingSocket_ >= 0) close(refusingSocket_);
    if (ownDocs_) {
        // With an error code, a folder that cannot be removed is passed over instead of throwing
        // out of the destructor.
        std::error_code ec;
        fs::remove_all(docs_, ec);
    }
}

std::string GameHarness::ShippedLevelFolder() { return std::string(POMVALE_TEST_RES_DIR) + "/levels"; }

bool GameHarness::LoadShippedLevels() {
    std::string error;
    if (LevelsLoaded() || LoadLevels(ShippedLevelFolder(), error)) return true;
    // Marks the test as failed without leaving the caller, so boot() carries on after a level file
    // that did not read.
    ADD_FAILURE() << error;
    return false;
}

// Each log sink is set before the step whose lines it should catch: the engine's before the engine
// is made, the game's before bootGame. Runs once per harness and again for each restart.
void GameHarness::boot() {
    LoadShippedLevels();
    // The engine's own lines (refused files, missing pictures) too.
    eng::setLogSink([this](const std::string& line) {
        log_.push_back(line);
        if (cfg_.echoLog) std::cerr << line << '\n';
    });
    eng::EngineConfig ec;
    ec.headless = true;
    ec.documentsDir = docs_;
    ec.resourceDir = POMVALE_TEST_RES_DIR;
    ec.device = cfg_.device;
    engine_ = std::make_unique<eng::Engine>(ec);
    eng::Options opts;
    opts.headless = true;
    opts.documentsDir = docs_;
    opts.dataDir = POMVALE_TEST_RES_DIR;
    opts.scale = cfg_.scale;
    opts.seed = cfg_.seed;
    opts.level = cfg_.level;
    SetLogSink([this](const std::string& line) {
        log_.push_back(line);
        if (cfg_.echoLog) std::cerr << line << '\n';
    });
    bootGame(*engine_, opts);
    if (cfg_.waitForFirstState) {
        // The bound of 600 frames is ten seconds at 1/60 s each, twice the start picture's five,
        // so a game that never reaches a state ends the wait instead of hanging the test.
        for (int i = 0; i < 600 && state().empty(); ++i) engine_->stepFrame();
    }
}

// Does nothing once the engine is gone. The game is shut down while its engine still exists, and
// the engine's sink is dropped last, so that lines written while the engine is destroyed are still
// kept.
void GameHarness::shutdown() {
    if (!engine_) return;
    ShutdownGame();
    engine_.reset();
    eng::setLogSink(nullptr);
}

// The folder, the configuration and the log carry over, but the engine is a new object: references
// from engine() and display objects found before are no longer valid.
void GameHarness::restart() {
    shutdown();
    boot();
}

eng::Engine& GameHarness::engine() { return *engine_; }

void GameHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->stepFrame();
}

void GameHarness::stepMs(double ms) {
    // The end is fixed once, and whole frames run until it is reached: 20 ms takes two frames of
    // 1/60 s, about 33.3 ms. Zero or less steps nothing.
    double end = engine_->runMs() + ms;
    while (engine_->runMs() < end) engine_->stepFrame();
}

bool GameHarness::stepUntilState(const std::string& name, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (state() == name) return true;
        engine_->stepFrame();
    }
    // Catches a state reached by the very last frame; with maxFrames 0 this is the only check.
    return state() == name;
}

bool GameHarness::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine_->stepFrame();
    }
    return done();
}

void GameHarness::touchDown(float x, float y) { engine_->queueTouchAt(eng::TouchEvent::Phase::Began, x, y); }
void GameHarness::touchMove(float x, float y) { engine_->queueTouchAt(eng::TouchEvent::Phase::Moved, x, y); }
void GameHarness::touchUp(float x, float y) { engine_->queueTouchAt(eng::TouchEvent::Phase::Ended, x, y); }

// Down and up are both queued before the one frame. A test that needs time to pass during the
// press uses touchDown, step and touchUp instead.
void GameHarness::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
    step();
}

void GameHarness::key(const std::string& name) {
    keyPhase(name, "down");
    keyPhase(name, "up");
    step();
}

void GameHarness::keyPhase(const std::string& name, const std::string& phase) {
    engine_->queueKey({name, phase});
}

// Without a state manager the name is empty, which the wait in boot() takes as no state yet.
std::string GameHarness::state() const { return gsMgr ? gsMgr->GetCurrentStateName() : std::string(); }

CGameState* GameHarness::currentState() const { return gsMgr ? gsMgr->GetCurrentState() : nullptr; }

std::vector<std::string> GameHarness::history() const {
    std::vector<std::string> out;
    if (gsMgr)
        for (const auto& e : gsMgr->history()) out.push_back(e.name);
    return out;
}

Value GameHarness::load(const std::string& file) const { return Load(file); }

bool GameHarness::fileExists(const std::string& file) const { return fs::exists(fs::path(docs_) / file); }

// A missing file reads as empty text, the same as an empty one; fileExists tells them apart.
std::string GameHarness::readFile(const std::string& file) const {
    std::ifstream in(fs::path(docs_) / file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void GameHarness::writeFile(const std::string& file, const std::string& text) const {
    std::ofstream out(fs::path(docs_) / file, std::ios::binary | std::ios::trunc);
    out << text;
}

eng::DisplayObject* GameHarness::findByName(const std::string& name) const {
    eng::DisplayObject* found = nullptr;
    walk(&engine_->stage(), [&](eng::DisplayObject* o) {
        if (o->name == name) found = o;
        return found != nullptr;
    });
    return found;
}

eng::Image* GameHarness::findImage(const std::string& pathSuffix) const {
    eng::Image* found = nullptr;
    walk(&engine_->stage(), [&](eng::DisplayObject* o) {
        if (o->kind() == eng::DisplayObject::Kind::Image && endsWith(static_cast<eng::Image*>(o)->path(), pathSuffix))
            found = static_cast<eng::Image*>(o);
        return found != nullptr;
    });
    return found;
}

std::vector<std::string> GameHarness::visibleImages() const {
    std::vector<std::string> out;
    walk(&engine_->stage(), [&](eng::DisplayObject* o) {
        if (o->kind() == eng::DisplayObject::Kind::Image && o->isOnStage())
            out.push_back(static_cast<eng::Image*>(o)->path());
        // Never true, so the walk covers the whole tree, parents before their children.
        return false;
    });
    return out;
}

bool GameHarness::logged(const std::string& part) const {
    for (const auto& l : log_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

bool GameHarness::screenshot(const std::string& pngPath) { return engine_->screenshot(pngPath); }
