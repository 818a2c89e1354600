/*
 * Boots a headless engine on a temporary folder and lets a test drive it frame by frame, feed it
 * input and inspect the result. Input calls only queue events, so a test has to step before it
 * sees their effect. The lookups share one path: a depth-first walk over the stage and then the
 * overlay, filtered by kind, text, name, path or point. They need a running engine, and they
 * return pointers into the live tree that the harness does not own.
 */
#include "tests/support/engine/EngineHarness.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

EngineHarness::EngineHarness() : EngineHarness(Config{}) {}

EngineHarness::EngineHarness(Config cfg) : cfg_(std::move(cfg)) {
    // mkdtemp replaces the six X characters in place with a unique ending, so the path has to sit
    // in a writable string.
    std::string tmpl = (fs::temp_directory_path() / "pomvale-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    tmpRoot_ = tmpl;
    if (cfg_.documentsDir.empty()) {
        docs_ = tmpRoot_ + "/documents";
        fs::create_directories(docs_);
        ownsDocs_ = true;
    } else {
        docs_ = cfg_.documentsDir;
    }
    boot();
}

EngineHarness::~EngineHarness() {
    // The engine goes first, so that it is no longer running on the folder when that is deleted.
    // Only the temporary root is removed, and the error code form keeps a failed removal from
    // throwing out of the destructor.
    shutdown();
    std::error_code ec;
    fs::remove_all(tmpRoot_, ec);
}

// Reads only cfg_ and docs_, so a shutdown followed by another boot starts a new engine on the
// same documents folder.
void EngineHarness::boot() {
    eng::EngineConfig ec;
    ec.headless = true;
    ec.documentsDir = docs_;
    ec.resourceDir = cfg_.resourceDir;
    ec.device = cfg_.device;
    ec.windowW = cfg_.windowW;
    ec.windowH = cfg_.windowH;
    engine_ = std::make_unique<eng::Engine>(ec);
    engine_->seed(cfg_.seed);
    // The seed and this fixed noon keep random numbers and dates the same from run to run.
    engine_->setLocalTimeOverride([] { return eng::LocalTime{2012, 6, 1, 12, 0, 0, 1338552000}; });
}

void EngineHarness::shutdown() { engine_.reset(); }

void EngineHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->stepFrame();
}

void EngineHarness::advanceMs(double ms) {
    // The small allowance absorbs rounding in the summed frame times: 1000 ms is 60 frames of
    // 1000/60 ms, and a sum a hair short must not cost a 61st. A wait of 20 ms takes two frames.
    const double until = engine_->runMs() + ms - 1e-6;
    while (engine_->runMs() < until) engine_->stepFrame();
}

void EngineHarness::down(float x, float y) { engine_->queueTouchAt(eng::TouchEvent::Phase::Began, x, y); }
void EngineHarness::move(float x, float y) { engine_->queueTouchAt(eng::TouchEvent::Phase::Moved, x, y); }
void EngineHarness::up(float x, float y) { engine_->queueTouchAt(eng::TouchEvent::Phase::Ended, x, y); }

void EngineHarness::tap(float x, float y) {
    down(x, y);
    // Gives the press a frame of its own before the release is queued.
    step();
    up(x, y);
    step();
}

void EngineHarness::key(const std::string& name, const std::string& phase) { engine_->queueKey({name, phase}); }

void EngineHarness::pressKey(const std::string& name) {
    key(name, "down");
    step();
    key(name, "up");
    step();
}

bool EngineHarness::isVisibleOnScreen(const eng::DisplayObject& obj) {
    for (const eng::DisplayObject* o = &obj; o; o = o->parent())
        if (!o->isVisible || o->alpha <= 0) return false;
    return obj.isOnStage();
}

void EngineHarness::walk(const eng::DisplayObject& obj, bool visibleOnly, std::vector<eng::DisplayObject*>& out) const {
    // A hidden group cuts off its whole branch here, so children need no check of their ancestors.
    if (visibleOnly && (!obj.isVisible || obj.alpha <= 0)) return;
    out.push_back(const_cast<eng::DisplayObject*>(&obj));
    if (obj.kind() == eng::DisplayObject::Kind::Group)
        for (const auto& c : static_cast<const eng::Group&>(obj).children()) walk(*c, visibleOnly, out);
}

std::vector<eng::DisplayObject*> EngineHarness::all(bool visibleOnly) const {
    std::vector<eng::DisplayObject*> out;
    walk(engine_->stage(), visibleOnly, out);
    walk(engine_->overlay(), visibleOnly, out);
    return out;
}

std::vector<eng::DisplayObject*> EngineHarness::findByKind(eng::DisplayObject::Kind kind, bool visibleOnly) const {
    std::vector<eng::DisplayObject*> out;
    for (auto* o : all(visibleOnly))
        if (o->kind() == kind) out.push_back(o);
    return out;
}

eng::Text* EngineHarness::findText(const std::string& text, bool visibleOnly) const {
    // The text must match whole; among equals the first in walk order wins, which is the lowest
    // one drawn.
    for (auto* o : findByKind(eng::DisplayObject::Kind::Text, visibleOnly))
        if (static_cast<eng::Text*>(o)->text() == text) return static_cast<eng::Text*>(o);
    return nullptr;
}

std::vector<eng::Text*> EngineHarness::textsContaining(const std::string& part, bool visibleOnly) const {
    std::vector<eng::Text*> out;
    for (auto* o : findByKind(eng::DisplayObject::Kind::Text, visibleOnly)) {
        auto* t = static_cast<eng::Text*>(o);
        if (t->text().find(part) != std::string::npos) out.push_back(t);
    }
    return out;
}

eng::DisplayObject* EngineHarness::findByName(const std::string& name, bool visibleOnly) const {
    for (auto* o : all(visibleOnly))
        if (o->name == name) return o;
    return nullptr;
}

eng::Image* EngineHarness::findImage(const std::string& pathSuffix, bool visibleOnly) const {
    for (auto* o : findByKind(eng::DisplayObject::Kind::Image, visibleOnly)) {
        const std::string& p = static_cast<eng::Image*>(o)->path();
        // The size test comes first because the subtraction would wrap around for a path shorter
        // than the suffix.
        if (p.size() >= pathSuffix.size() && p.compare(p.size() - pathSuffix.size(), pathSuffix.size(), pathSuffix) == 0)
            return static_cast<eng::Image*>(o);
    }
    return nullptr;
}

std::vector<eng::DisplayObject*> EngineHarness::objectsAt(float x, float y) const {
    std::vector<eng::DisplayObject*> out;
    for (auto* o : all(true)) {
        if (o->kind() == eng::DisplayObject::Kind::Group) continue;
        const eng::Bounds b = o->contentBounds();
        if (x >= b.xMin && x <= b.xMax && y >= b.yMin && y <= b.yMax) out.push_back(o);
    }
    // The walk runs bottom to top, so reversing it puts the topmost object first.
    std::reverse(out.begin(), out.end());
    return out;
}

std::optional<std::string> EngineHarness::readDocument(const std::string& name) const {
    return engine_->files().read(eng::Base::Documents, name);
}

void EngineHarness::writeDocument(const std::string& name, const std::string& text) const {
    // Writes straight to disk without the engine, replacing the old content; the temporary stream
    // closes at the end of the statement, so the text is handed over before the return.
    std::ofstream(docs_ + "/" + name, std::ios::binary) << text;
}

bool EngineHarness::documentExists(const std::string& name) const {
    return engine_->files().exists(eng::Base::Documents, name);
}

bool EngineHarness::screenshot(const std::string& pngPath) { return engine_->screenshot(pngPath); }

std::string EngineHarness::tempPath(const std::string& name) const { return tmpRoot_ + "/" + name; }
