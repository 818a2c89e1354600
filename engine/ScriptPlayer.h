#pragma once
// Plays a parsed input script into an engine, frame by frame, in a window or headless.
#include <string>
#include <vector>

#include "engine/ScriptedInput.h"

namespace eng {

class Engine;

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands);

    // Before a frame that runs at `frameMs`: queues every input due by then. The release of
    // a tap goes out one frame after its press.
    void beforeFrame(Engine& engine, double frameMs);
    // After the frame: takes the screenshots that are due. False when one could not be written.
    bool afterFrame(Engine& engine);
    bool finished() const { return next_ >= commands_.size() && shots_ >= shotList_.size() && !tapUpPending_; }

private:
    std::vector<ScriptCommand> commands_;  // inputs, in time order
    std::vector<ScriptCommand> shotList_;  // screenshots, in time order
    size_t next_ = 0, shots_ = 0;
    bool tapUpPending_ = false;
    float tapX_ = 0, tapY_ = 0;
};

}  // namespace eng
