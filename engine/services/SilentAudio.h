#pragma once
// Audio for a window build on a machine without an audio device: sounds load (so a missing
// file is still noticed) but nothing plays and no channel is ever free.
#include "engine/Audio.h"

namespace eng {

class Files;

class SilentAudio : public Audio {
public:
    explicit SilentAudio(const Files& files) : files_(files) {}
    AudioHandle loadSound(const std::string& path) override;
    AudioHandle loadStream(const std::string& path) override;
    int playEvent(const AudioHandle&) override { return 0; }
    int play(const AudioHandle&, const PlayOptions&) override { return 0; }
    int findFreeChannel() override { return 0; }
    void stop(int) override {}
    void setVolume(int, float) override {}
    void setPitch(int, float) override {}
    bool isChannelPlaying(int) const override { return false; }
    bool hasDevice() const override { return false; }
    void dispose(const AudioHandle&) override {}

private:
    const Files& files_;
};

}  // namespace eng
