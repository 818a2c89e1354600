/*
 * Splits a script into inputs and screenshots, each with its own cursor, and feeds them to the
 * engine around every frame. Due inputs are queued before the frame and due screenshots are taken
 * after it, so a picture shows what inputs of the same time have caused. A tap is spread over two
 * calls of beforeFrame through the pending release.
 */
#include "engine/ScriptPlayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {
// Lets a command at 100 count as due in a frame at 99.9999995, so that rounding in the clock does
// not put it off by a frame.
constexpr double kSlackMs = 1e-6;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) {
    for (auto& c : commands) (c.kind == ScriptCommand::Kind::Shot ? shotList_ : commands_).push_back(std::move(c));
    auto byTime = [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; };
    // Stable, because commands with equal times must keep their script order, such as a down and
    // then an up.
    std::stable_sort(commands_.begin(), commands_.end(), byTime);
    std::stable_sort(shotList_.begin(), shotList_.end(), byTime);
}

void ScriptPlayer::beforeFrame(Engine& engine, double frameMs) {
    // The release goes first, so that a second tap due in this frame cannot begin before the first
    // has ended.
    if (tapUpPending_) {
        engine.queueTouchAt(TouchEvent::Phase::Ended, tapX_, tapY_);
        tapUpPending_ = false;
    }
    while (next_ < commands_.size() && commands_[next_].at <= frameMs + kSlackMs) {
        const ScriptCommand& c = commands_[next_];
        switch (c.kind) {
            case ScriptCommand::Kind::Tap:
                engine.queueTouchAt(TouchEvent::Phase::Began, c.x, c.y);
                tapUpPending_ = true;
                tapX_ = c.x;
                tapY_ = c.y;
                ++next_;
                return;  // what follows a tap waits for its release
            case ScriptCommand::Kind::Down: engine.queueTouchAt(TouchEvent::Phase::Began, c.x, c.y); break;
            case ScriptCommand::Kind::Move: engine.queueTouchAt(TouchEvent::Phase::Moved, c.x, c.y); break;
            case ScriptCommand::Kind::Up: engine.queueTouchAt(TouchEvent::Phase::Ended, c.x, c.y); break;
            case ScriptCommand::Kind::Key: engine.queueKey(KeyEvent{c.key, c.phase}); break;
            case ScriptCommand::Kind::Shot: break;
        }
        ++next_;
    }
}

bool ScriptPlayer::afterFrame(Engine& engine) {
    bool ok = true;
    while (shots_ < shotList_.size() && shotList_[shots_].at <= engine.runMs() + kSlackMs) {
        // The cursor moves on before the attempt, so a failed screenshot is reported once and not
        // tried again.
        const ScriptCommand& c = shotList_[shots_++];
        if (!engine.screenshot(c.file)) {
            logLine("screenshot " + c.file + " could not be written");
            ok = false;
        }
    }
    return ok;
}

}  // namespace eng
