#pragma once
// The headless audio backend: plays nothing, records every call, and ends playbacks on the
// run clock when it can tell their length (WAV files), or when a test calls finish().
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Audio.h"

namespace eng {

class Files;

class HeadlessAudio : public RecordingAudio {
public:
    static constexpr int kChannels = 16;

    // `clock` gives the run time in ms; playbacks of known length end by it.
    HeadlessAudio(const Files& files, std::function<double()> clock);

    AudioHandle loadSound(const std::string& path) override;
    AudioHandle loadStream(const std::string& path) override;
    int playEvent(const AudioHandle& sound) override;
    int play(const AudioHandle& sound, const PlayOptions& opts) override;
    int findFreeChannel() override;
    void stop(int channel) override;
    void setVolume(int channel, float volume) override;
    void setPitch(int channel, float speed) override;
    bool isChannelPlaying(int channel) const override;
    bool hasDevice() const override { return false; }
    void dispose(const AudioHandle& sound) override;
    void pump() override;

    const std::vector<AudioLogEntry>& log() const override { return log_; }
    void clearLog() override { log_.clear(); }
    void finish(int channel) override;
    size_t liveClips() const override { return *live_; }

private:
    struct Playback {
        AudioHandle clip;
        std::function<void(bool)> onComplete;
        int loops = 0;
        double endMs = -1;   // negative: only a stop or finish() ends it
        float speed = 1;
    };
    AudioHandle load(const std::string& path, bool stream);
    void end(int channel, bool completed);
    bool valid(int channel) const { return channel >= 1 && channel <= kChannels; }
    double now() const { return clock_ ? clock_() : 0; }

    const Files& files_;
    std::function<double()> clock_;
    std::vector<AudioLogEntry> log_;
    std::vector<std::optional<Playback>> channels_;
    std::deque<std::pair<std::function<void(bool)>, bool>> ended_;  // delivered by pump()
    std::shared_ptr<size_t> live_ = std::make_shared<size_t>(0);
};

}  // namespace eng
