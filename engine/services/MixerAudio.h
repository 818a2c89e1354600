#pragma once
// Audio through SDL_mixer at 22050 Hz. Streams (the music) are decoded whole into a chunk,
// since SDL_mixer plays chunks on channels and has no pitch of its own: a speed other
// than 1 plays a resampled copy of the chunk, made once per speed and kept with the sound.
// SDL_mixer reports the end of a playback on its audio thread; that thread only records
// the channel, and pump() runs the callbacks on the frame loop. The mix goes through a
// limiter (MixLimiter), so that sounds playing at once never clip.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Audio.h"

namespace eng {

class Files;
class MixLimiter;

class MixerAudio : public Audio {
public:
    static constexpr int kChannels = 16;
    static constexpr int kRate = 22050;

    // Nothing (and the reason in `why`) when there is no audio device.
    static std::unique_ptr<MixerAudio> open(const Files& files, std::string& why);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    AudioHandle loadSound(const std::string& path) override;
    AudioHandle loadStream(const std::string& path) override;
    int playEvent(const AudioHandle& sound) override;
    int play(const AudioHandle& sound, const PlayOptions& opts) override;
    int findFreeChannel() override;
    void stop(int channel) override;
    void setVolume(int channel, float volume) override;
    void setPitch(int channel, float speed) override;
    bool isChannelPlaying(int channel) const override;
    bool hasDevice() const override { return true; }
    void dispose(const AudioHandle& sound) override;
    void pump() override;

    // For tests: whether a handle still holds its audio; how many speeds have a resampled
    // copy; playbacks whose end has not been reported yet.
    bool holdsAudio(const AudioHandle& sound) const;
    size_t variantsOf(const AudioHandle& sound) const;
    size_t pendingPlaybacks() const;

    struct Pcm;        // decoded audio and its resampled copies
    struct Finished;   // channels that ended, filled by the audio thread

private:
    struct Playback {
        AudioHandle clip;
        std::shared_ptr<void> chunk;   // the chunk the channel reads, kept alive while it does
        std::function<void(bool)> onComplete;
        int loops = 0;
        float speed = 1;
        float volume = 1;
        bool stopped = false;   // ended by stop() or by another sound on the channel
        bool internal = false;  // cut off to restart at another speed: no callback
    };
    MixerAudio(const Files& files, bool ownsSubsystem);
    AudioHandle load(const std::string& path, bool stream);
    int start(int channel, Playback p);
    void releaseIfDone(const AudioHandle& clip);
    bool valid(int channel) const { return channel >= 1 && channel <= kChannels; }

    const Files& files_;
    bool ownsSubsystem_;
    int deviceChannels_ = 2;
    bool canResample_ = true;
    std::shared_ptr<Finished> finished_;
    std::vector<std::deque<Playback>> channels_;   // index = channel; front = oldest not yet reported
    std::shared_ptr<Pcm> lastStream_;              // the music, kept decoded between levels
    std::unique_ptr<MixLimiter> limiter_;          // used by the audio thread only
};

}  // namespace eng
