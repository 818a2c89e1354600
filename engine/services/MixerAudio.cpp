/*
 * Plays decoded chunks on SDL_mixer channels and keeps, for each channel, a queue of playbacks
 * whose end has not been reported. start() appends to the queue, the audio thread notes the
 * numbers of channels that ended, and pump() takes one entry off the front for each note, so the
 * queue order must match the order in which playbacks end. Entries own the chunk their channel
 * reads, which is why disposed sounds are let go only after their last entry is gone. Channels are
 * 1 to 16 here and 0 to 15 in SDL.
 */
#include "engine/services/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/services/AudioClip.h"
#include "engine/services/AudioResample.h"
#include "engine/services/MixLimiter.h"

namespace eng {

// Shared between handles: loading the current stream again gives a new clip on the same Pcm, so
// its copies are reused as well.
struct MixerAudio::Pcm {
    std::string path;
    std::shared_ptr<Mix_Chunk> base;
    std::map<int, std::shared_ptr<Mix_Chunk>> variants;  // by speed in hundredths
    std::deque<int> made;                                // oldest first
};

struct MixerAudio::Finished {
    std::vector<int> channels;  // SDL channel numbers, in the order they ended
};

namespace {

// SDL_mixer's finish hook is a plain function on the audio thread; it reaches the open
// backend through this pointer, under this lock, and does nothing else.
std::mutex g_finishedLock;
// Null while no backend is open, and then the hook drops the report.
MixerAudio::Finished* g_finished = nullptr;
// SDL_mixer's device, channels and hooks are global to the process, so a second backend would take
// over those of the first.
bool g_open = false;

void onChannelFinished(int sdlChannel) {
    std::lock_guard<std::mutex> lock(g_finishedLock);
    if (g_finished) g_finished->channels.push_back(sdlChannel);
}

constexpr size_t kMaxVariants = 4;  // speeds kept per sound; level music uses one at a time

class MixerClip : public AudioClip {
public:
    MixerClip(std::string path, bool stream, std::shared_ptr<MixerAudio::Pcm> pcm)
        : AudioClip(std::move(path), stream), pcm(std::move(pcm)) {}
    std::shared_ptr<MixerAudio::Pcm> pcm;
    bool disposed = false;
};

// The cast is unchecked: handles must come from this backend's load().
MixerClip* mixer(const AudioHandle& h) { return static_cast<MixerClip*>(h.get()); }

// Clamps to 0..1 before scaling, so 0.5 gives 64 of SDL's 128 and 1.7 gives 128.
int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Speeds that round to the same hundredth share a copy: 1.25 and 1.251 are both 125.
int speedKey(float speed) { return static_cast<int>(std::lround(speed * 100)); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(const Files& files, std::string& why) {
    if (g_open) {
        why = "the audio device is already in use by this program";
        return nullptr;
    }
    // Remembers whether the subsystem was started here, so that closing leaves alone one that
    // other code had already started.
    bool owns = false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
            return nullptr;
        }
        owns = true;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        if (owns) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudio>(new MixerAudio(files, owns));
}

MixerAudio::MixerAudio(const Files& files, bool ownsSubsystem)
    : files_(files), ownsSubsystem_(ownsSubsystem), finished_(std::make_shared<Finished>()),
      channels_(kChannels + 1) {
    g_open = true;
    Mix_AllocateChannels(kChannels);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Asks what the device really uses. Resampling and the limiter both work on 16-bit samples, so
    // another format turns both off.
    if (Mix_QuerySpec(&freq, &format, &channels)) {
        deviceChannels_ = channels;
        canResample_ = format == AUDIO_S16SYS && channels > 0;
        if (!canResample_) logLine("audio: the device's sample format has no speed change; music plays at normal speed");
    }
    {
        std::lock_guard<std::mutex> lock(g_finishedLock);
        g_finished = finished_.get();
    }
    Mix_ChannelFinished(onChannelFinished);
    // Sounds that play at once would add up past full scale and clip: the channels are mixed
    // with headroom and the limiter on the sum gives the level back.
    if (canResample_) limiter_ = std::make_unique<MixLimiter>(freq > 0 ? freq : kRate, deviceChannels_);
    // With the limiter the master volume is 128 * 0.25 = 32, which the limiter multiplies back by
    // 4. Without it the full level must stay, as nothing would restore it.
    Mix_MasterVolume(limiter_ ? static_cast<int>(std::lround(MIX_MAX_VOLUME * MixLimiter::kHeadroom)) : MIX_MAX_VOLUME);
    if (limiter_) {
        Mix_SetPostMix(
            [](void* limiter, Uint8* stream, int len) {
                // SDL gives the length in bytes and the limiter counts samples, hence the
                // division.
                static_cast<MixLimiter*>(limiter)->process(reinterpret_cast<int16_t*>(stream),
                                                           static_cast<size_t>(len) / sizeof(int16_t));
            },
            limiter_.get());
    }
}

// The order matters. Reports are cut off first, and the lock is released before calling SDL_mixer,
// which may hold its own audio lock while the hook waits for this one. Channels are halted before
// the queues free the chunks they read, and the chunks go before the device closes.
MixerAudio::~MixerAudio() {
    {
        std::lock_guard<std::mutex> lock(g_finishedLock);
        g_finished = nullptr;
    }
    Mix_ChannelFinished(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    channels_.clear();  // callbacks of what still played are dropped with the backend
    lastStream_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

AudioHandle MixerAudio::load(const std::string& path, bool stream) {
    // Restarting the same music skips decoding. Plain sounds are decoded on each load.
    if (stream && lastStream_ && lastStream_->path == path)
        return std::make_shared<MixerClip>(path, true, lastStream_);
    auto full = files_.pathFor(Base::Resource, path);
    if (!full) return nullptr;
    // MP3 and OGG decode whole into a chunk too; a stream is a chunk here.
    Mix_Chunk* chunk = Mix_LoadWAV(full->c_str());
    if (!chunk) {
        logLine("audio: cannot load " + path + ": " + Mix_GetError());
        return nullptr;
    }
    auto pcm = std::make_shared<Pcm>();
    pcm->path = path;
    pcm->base = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
    // The previous stream now lives only as long as its own handles and playbacks.
    if (stream) lastStream_ = pcm;
    return std::make_shared<MixerClip>(path, stream, std::move(pcm));
}

AudioHandle MixerAudio::loadSound(const std::string& path) { return load(path, false); }
AudioHandle MixerAudio::loadStream(const std::string& path) { return load(path, true); }

int MixerAudio::findFreeChannel() {
    // Prefer a channel with nothing left to report, so callbacks keep their order.
    for (int c = 1; c <= kChannels; ++c)
        if (!Mix_Playing(c - 1) && channels_[c].empty()) return c;
    // Falls back to a silent channel whose end is not pumped yet; its queue then holds two entries
    // for a while.
    for (int c = 1; c <= kChannels; ++c)
        if (!Mix_Playing(c - 1)) return c;
    return 0;
}

// Returns the channel, or 0 when SDL refuses to play. A speed without a usable copy plays the base
// chunk.
int MixerAudio::start(int channel, Playback p) {
    auto* clip = mixer(p.clip);
    auto& pcm = *clip->pcm;
    std::shared_ptr<Mix_Chunk> chunk = pcm.base;
    int key = speedKey(p.speed);
    if (key != 100 && key > 0 && canResample_) {
        auto it = pcm.variants.find(key);
        if (it != pcm.variants.end()) {
            chunk = it->second;
        } else {
            // The length is in bytes: 176400 bytes in stereo are 44100 frames.
            size_t frames = pcm.base->alen / (sizeof(int16_t) * static_cast<size_t>(deviceChannels_));
            auto data = std::make_shared<std::vector<int16_t>>(resampleS16(
                reinterpret_cast<const int16_t*>(pcm.base->abuf), frames, deviceChannels_, p.speed));
            Mix_Chunk* made = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data->data()),
                                                static_cast<Uint32>(data->size() * sizeof(int16_t)));
            if (made) {
                // SDL's quick-load chunk points into the samples without copying them, so the
                // deleter holds the vector until the chunk is freed.
                chunk = std::shared_ptr<Mix_Chunk>(made, [data](Mix_Chunk* c) { Mix_FreeChunk(c); });
                pcm.variants[key] = chunk;
                pcm.made.push_back(key);
                // Drop the oldest copies that nothing plays.
                for (auto k = pcm.made.begin(); pcm.variants.size() > kMaxVariants && k != pcm.made.end();) {
                    auto v = pcm.variants.find(*k);
                    // A use count of 1 means that just the map holds the copy, since a queued
                    // playback holds another reference. If the older copies are all in use, the
                    // map may stay above four until a later copy is made.
                    if (v != pcm.variants.end() && v->second.use_count() == 1 && *k != key) {
                        pcm.variants.erase(v);
                        k = pcm.made.erase(k);
                    } else {
                        ++k;
                    }
                }
            }
        }
    }
    p.chunk = chunk;
    auto& queue = channels_[channel];
    // Marked before the new sound cuts it off, so that its callback gets false. One that had
    // already ended by itself keeps its true.
    if (!queue.empty() && Mix_Playing(channel - 1)) queue.back().stopped = true;  // cut off by this one
    Mix_Volume(channel - 1, toMixVolume(p.volume));
    int loops = p.loops;
    // Joins behind the old entry, whose end is reported first and must pop first.
    queue.push_back(std::move(p));
    if (Mix_PlayChannel(channel - 1, chunk.get(), loops) < 0) {
        queue.pop_back();
        return 0;
    }
    return channel;
}

int MixerAudio::playEvent(const AudioHandle& sound) {
    if (!sound || !mixer(sound)->pcm) return 0;
    int c = findFreeChannel();
    if (c == 0) return 0;
    Playback p;
    p.clip = sound;
    return start(c, std::move(p));
}

int MixerAudio::play(const AudioHandle& sound, const PlayOptions& opts) {
    if (!sound || !mixer(sound)->pcm) return 0;
    // Channel 0 asks for any free one; a number given outright cuts off what plays there.
    int c = opts.channel == 0 ? findFreeChannel() : opts.channel;
    if (!valid(c)) return 0;
    Playback p;
    p.clip = sound;
    p.onComplete = opts.onComplete;
    p.loops = opts.loops;
    return start(c, std::move(p));
}

// Calls no callback itself: the halt makes the hook report the channel, and pump() then passes
// false.
void MixerAudio::stop(int channel) {
    if (channel == 0) {
        for (int c = 1; c <= kChannels; ++c) stop(c);
        return;
    }
    if (!valid(channel)) return;
    if (Mix_Playing(channel - 1)) {
        for (auto& p : channels_[channel]) p.stopped = true;
        Mix_HaltChannel(channel - 1);
    }
}

void MixerAudio::setVolume(int channel, float volume) {
    if (!valid(channel)) return;
    Mix_Volume(channel - 1, toMixVolume(volume));
    // Kept with the newest playback so that a restart in setPitch() has the same level. start()
    // sets the channel's volume from its own playback, so a level given to an idle channel does
    // not carry over.
    if (!channels_[channel].empty()) channels_[channel].back().volume = volume;
}

void MixerAudio::setPitch(int channel, float speed) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // speeds.
    if (!valid(channel) || !(speed > 0) || channels_[channel].empty() || !Mix_Playing(channel - 1)) return;
    Playback& current = channels_[channel].back();
    if (speedKey(current.speed) == speedKey(speed)) return;
    if (!canResample_) {
        current.speed = speed;
        return;
    }
    // A chunk cannot change speed while it plays: restart the sound on the same channel
    // with the copy at that speed. The game sets the speed right after starting a sound.
    Playback next;
    next.clip = current.clip;
    // The callback moves to the restarted playback, so it fires for the real end and not for the
    // cut.
    next.onComplete = std::move(current.onComplete);
    next.loops = current.loops;
    next.volume = current.volume;
    next.speed = speed;
    current.internal = true;
    start(channel, std::move(next));
}

bool MixerAudio::isChannelPlaying(int channel) const { return valid(channel) && Mix_Playing(channel - 1) != 0; }

// Frees the audio once the handle is disposed and no queue mentions it. Letting go of lastStream_
// too means that the next load of that music decodes again.
void MixerAudio::releaseIfDone(const AudioHandle& clip) {
    auto* c = mixer(clip);
    if (!c->disposed || !c->pcm) return;
    for (const auto& queue : channels_)
        for (const auto& p : queue)
            if (p.clip == clip) return;
    if (lastStream_ == c->pcm) lastStream_.reset();
    c->pcm.reset();
}

// While the sound still plays this only sets the mark; pump() finishes the release when its last
// playback is reported.
void MixerAudio::dispose(const AudioHandle& sound) {
    if (!sound) return;
    mixer(sound)->disposed = true;
    releaseIfDone(sound);
}

void MixerAudio::pump() {
    std::vector<int> ended;
    {
        std::lock_guard<std::mutex> lock(g_finishedLock);
        // Swaps the list out under the lock, so the audio thread waits for no more than that.
        ended.swap(finished_->channels);
    }
    std::vector<std::pair<std::function<void(bool)>, bool>> calls;
    for (int sdlChannel : ended) {
        int c = sdlChannel + 1;
        if (!valid(c) || channels_[c].empty()) continue;
        Playback p = std::move(channels_[c].front());
        channels_[c].pop_front();
        // Collected now and called after the loop, because a callback may start or stop sounds and
        // so change the queues being worked on.
        if (!p.internal && p.onComplete) calls.emplace_back(std::move(p.onComplete), !p.stopped);
        AudioHandle clip = std::move(p.clip);
        p.chunk.reset();
        if (clip) releaseIfDone(clip);
    }
    for (auto& [fn, completed] : calls) fn(completed);
}

size_t MixerAudio::variantsOf(const AudioHandle& sound) const {
    if (!sound || !mixer(sound)->pcm) return 0;
    return mixer(sound)->pcm->variants.size();
}

bool MixerAudio::holdsAudio(const AudioHandle& sound) const { return sound && mixer(sound)->pcm; }

// Includes sounds still playing, since an entry stays queued until pump() handles its end.
size_t MixerAudio::pendingPlaybacks() const {
    size_t n = 0;
    for (const auto& queue : channels_) n += queue.size();
    return n;
}

}  // namespace eng
