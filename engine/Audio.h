#pragma once
// Audio: event sounds loaded once and played fire-and-forget, sounds and streams played on
// numbered channels. Channels count from 1; 0 means "no channel". Completion callbacks run
// on the frame loop, never on the audio thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;  // a loaded sound or stream
using AudioHandle = std::shared_ptr<AudioClip>;

struct PlayOptions {
    int channel = 0;   // 0: any free channel
    int loops = 0;     // 0 once, n more times, -1 without end
    std::function<void(bool completed)> onComplete;  // completed false when stopped
};

class Audio {
public:
    virtual ~Audio() = default;
    // Paths are relative to the resource folder. Nothing when the file cannot be loaded.
    virtual AudioHandle loadSound(const std::string& path) = 0;
    virtual AudioHandle loadStream(const std::string& path) = 0;
    // Plays an event sound on any free channel, fire and forget. Returns the channel or 0.
    virtual int playEvent(const AudioHandle& sound) = 0;
    // Plays on a channel; returns the channel used, or 0 when none was free.
    virtual int play(const AudioHandle& sound, const PlayOptions& opts) = 0;
    virtual int findFreeChannel() = 0;
    virtual void stop(int channel) = 0;          // 0: every channel
    virtual void setVolume(int channel, float volume) = 0;
    // Playback speed of what plays on the channel (1 normal). Pitch rises with it.
    virtual void setPitch(int channel, float speed) = 0;
    virtual bool isChannelPlaying(int channel) const = 0;
    virtual bool hasDevice() const = 0;
    // Frees a handle's audio once nothing plays it.
    virtual void dispose(const AudioHandle& sound) = 0;
    // Delivers the completion callbacks of playbacks that ended since the last call.
    // The engine calls it every frame, with the other service callbacks (frame step 6).
    virtual void pump() {}
};

// What the recording backend (headless) saw, one entry per call.
struct AudioLogEntry {
    std::string op;      // "loadSound", "loadStream", "playEvent", "play", "stop", "volume", "pitch", "dispose", "end"
    std::string path;
    int channel = 0;
    int loops = 0;
    float value = 0;     // volume or pitch
};

// A backend that plays nothing and records everything; a test may end a playback.
class RecordingAudio : public Audio {
public:
    virtual const std::vector<AudioLogEntry>& log() const = 0;
    virtual void clearLog() = 0;
    // Ends what plays on the channel as if it had finished (its callback runs on the loop).
    virtual void finish(int channel) = 0;
    virtual size_t liveClips() const = 0;  // handles not yet freed
};

}  // namespace eng
