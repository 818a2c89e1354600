/*
 * Fills sixteen playback slots and a call log without making any sound. Loading reads a file's
 * head for its duration, play and playEvent put the clip in a slot with an end time on the run
 * clock, and pump ends the slots whose time has come. A playback leaves its slot through end(),
 * which queues its completion callback in ended_; pump alone runs that queue, so stop, play and
 * finish never call back into the caller.
 */
#include "engine/services/HeadlessAudio.h"

#include <fstream>

#include "engine/Files.h"
#include "engine/services/AudioClip.h"
#include "engine/services/AudioResample.h"

namespace eng {

namespace {

class RecordedClip : public AudioClip {
public:
    // Counts itself in *live_ from construction until the first release, so liveClips can drop
    // while callers still hold handles.
    RecordedClip(std::string path, bool stream, double durationMs, std::shared_ptr<size_t> live)
        : AudioClip(std::move(path), stream), durationMs(durationMs), live_(std::move(live)) {
        ++*live_;
    }
    ~RecordedClip() override { release(); }
    void release() {
        if (released_) return;
        released_ = true;
        --*live_;
    }
    bool released() const { return released_; }
    const double durationMs;
    bool disposed = false;

private:
    // Shared with the HeadlessAudio, so a clip whose handle outlives it still has a counter to
    // decrement.
    std::shared_ptr<size_t> live_;
    bool released_ = false;
};

// Unchecked cast: the handle must be non-null and come from load() here.
RecordedClip* recorded(const AudioHandle& h) { return static_cast<RecordedClip*>(h.get()); }

}  // namespace

HeadlessAudio::HeadlessAudio(const Files& files, std::function<double()> clock)
    : files_(files), clock_(std::move(clock)), channels_(kChannels + 1) {}

AudioHandle HeadlessAudio::load(const std::string& path, bool stream) {
    // Logged before the file is looked for, so a failed load shows in the log too.
    log_.push_back({stream ? "loadStream" : "loadSound", path});
    auto full = files_.pathFor(Base::Resource, path);
    if (!full) return nullptr;
    std::ifstream in(*full, std::ios::binary);
    if (!in) return nullptr;
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 4096 bytes leaves the read short; cut the buffer to what arrived so the
    // padding zeros are not taken for data.
    head.resize(static_cast<size_t>(in.gcount()));
    return std::make_shared<RecordedClip>(path, stream, wavDurationMs(head), live_);
}

AudioHandle HeadlessAudio::loadSound(const std::string& path) { return load(path, false); }
AudioHandle HeadlessAudio::loadStream(const std::string& path) { return load(path, true); }

int HeadlessAudio::findFreeChannel() {
    for (int c = 1; c <= kChannels; ++c)
        if (!channels_[c]) return c;
    return 0;
}

int HeadlessAudio::playEvent(const AudioHandle& sound) {
    if (!sound || recorded(sound)->released()) return 0;
    int c = findFreeChannel();
    // Logged even when every channel is busy, with channel 0; play() returns before logging in
    // that case.
    log_.push_back({"playEvent", sound->path(), c});
    if (c == 0) return 0;
    Playback p;
    p.clip = sound;
    double d = recorded(sound)->durationMs;
    p.endMs = now() + d;  // an event sound of unknown length ends at once: nobody waits for it
    channels_[c] = std::move(p);
    return c;
}

int HeadlessAudio::play(const AudioHandle& sound, const PlayOptions& opts) {
    if (!sound || recorded(sound)->released()) return 0;
    int c = opts.channel == 0 ? findFreeChannel() : opts.channel;
    if (!valid(c)) return 0;
    log_.push_back({"play", sound->path(), c, opts.loops});
    if (channels_[c]) end(c, false);  // what played there is cut off
    Playback p;
    p.clip = sound;
    p.onComplete = opts.onComplete;
    p.loops = opts.loops;
    double d = recorded(sound)->durationMs;
    // With 500 ms and loops = 2 the end comes 1500 ms from now. Negative loops or an unknown
    // length leave endMs at -1, so pump never ends it.
    if (d > 0 && opts.loops >= 0) p.endMs = now() + d * (opts.loops + 1);
    channels_[c] = std::move(p);
    return c;
}

void HeadlessAudio::end(int channel, bool completed) {
    auto& slot = channels_[channel];
    if (!slot) return;
    if (slot->onComplete) ended_.emplace_back(std::move(slot->onComplete), completed);
    // Taken out of the slot first, so a use count of 1 means that no one else holds the clip.
    AudioHandle clip = std::move(slot->clip);
    slot.reset();
    if (clip && (clip.use_count() == 1 || recorded(clip)->disposed)) recorded(clip)->release();
}

void HeadlessAudio::stop(int channel) {
    log_.push_back({"stop", "", channel});
    if (channel == 0) {
        for (int c = 1; c <= kChannels; ++c) end(c, false);
    } else if (valid(channel)) {
        end(channel, false);
    }
}

void HeadlessAudio::finish(int channel) {
    if (!valid(channel) || !channels_[channel]) return;
    // Must come before end(), which empties the slot this path is read from.
    log_.push_back({"end", channels_[channel]->clip->path(), channel});
    end(channel, true);
}

void HeadlessAudio::setVolume(int channel, float volume) {
    log_.push_back({"volume", "", channel, 0, volume});
}

void HeadlessAudio::setPitch(int channel, float speed) {
    log_.push_back({"pitch", "", channel, 0, speed});
    if (!valid(channel) || !channels_[channel] || !(speed > 0)) return;
    auto& p = *channels_[channel];
    if (p.endMs >= 0) {
        double t = now();
        // Rescales just the time still to run: 1000 ms left at speed 1 becomes 500 ms at speed 2.
        p.endMs = t + (p.endMs - t) * p.speed / speed;
    }
    p.speed = speed;
}

bool HeadlessAudio::isChannelPlaying(int channel) const { return valid(channel) && channels_[channel].has_value(); }

void HeadlessAudio::dispose(const AudioHandle& sound) {
    if (!sound) return;
    log_.push_back({"dispose", sound->path()});
    recorded(sound)->disposed = true;
    for (int c = 1; c <= kChannels; ++c)
        if (channels_[c] && channels_[c]->clip == sound) return;  // freed when that playback ends
    recorded(sound)->release();
}

void HeadlessAudio::pump() {
    double t = now();
    for (int c = 1; c <= kChannels; ++c) {
        if (channels_[c] && channels_[c]->endMs >= 0 && channels_[c]->endMs <= t) {
            log_.push_back({"end", channels_[c]->clip->path(), c});
            end(c, true);
        }
    }
    if (ended_.empty()) return;  // moving a deque allocates, even an empty one
    // Callbacks may call play or stop, which can add to ended_; walking a local copy keeps the
    // loop valid and leaves those additions for the next pump.
    auto ended = std::move(ended_);
    ended_.clear();
    for (auto& [fn, completed] : ended) fn(completed);
}

}  // namespace eng
