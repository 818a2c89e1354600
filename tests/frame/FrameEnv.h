#pragma once
// A headless engine over two fresh temporary folders (documents and resources) for the
// frame's tests, with the log captured. boot() runs the real start-up with whatever states
// the test registered; the destructor shuts the game down and restores every global.
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Options.h"
#include "frame/Value.h"

class FrameEnv {
public:
    explicit FrameEnv(eng::DeviceInfo device = desktop());
    ~FrameEnv();
    FrameEnv(const FrameEnv&) = delete;
    FrameEnv& operator=(const FrameEnv&) = delete;

    static eng::DeviceInfo desktop();
    static eng::DeviceInfo android();

    eng::Engine& engine() { return *engine_; }
    eng::RecordingAudio& audio();

    // Start-up with these options (seed 1 unless set); then one frame, which performs the first switch.
    void boot(eng::Options opts = {});
    void shutdownGame();
    // Shuts the game down, makes a new engine on the same folders and boots again.
    void restart(eng::Options opts = {});
    void step(int frames = 1);

    void writeDoc(const std::string& name, const std::string& text);
    std::string readDoc(const std::string& name) const;
    bool docExists(const std::string& name) const;
    // A tiny valid picture, or any bytes, in the resource folder.
    void addPicture(const std::string& name);
    void addResource(const std::string& name, const std::string& bytes);

    // Log lines since the start (or the last clear).
    std::vector<std::string> log;
    bool logged(const std::string& part) const;

    std::string docs, res;

private:
    void makeEngine();
    eng::DeviceInfo device_;
    std::unique_ptr<eng::Engine> engine_;
    bool booted_ = false;
};
