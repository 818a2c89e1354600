/*
 * Plays effects and music through the engine's audio, checking enableSound and the user's switches
 * before loading for a play. init picks the route for effects: event sounds cached by file name,
 * or a clip loaded for each play and freed at its end. Playback on channels, for clips and music
 * alike, goes through Play, which also keeps track of the music channel and its current stream.
 */
#include "frame/CAudioManager.h"

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/Globals.h"
#include "frame/SoundData.h"

CAudioManager* g_AudioManager = nullptr;

void playSoundNamed(const char* name) {
    if (g_AudioManager) g_AudioManager->playSound(SoundData[name]);
}

namespace {

eng::Audio& audio() { return eng::engine().audio(); }

// A sound table entry stands for its file name.
std::string fileOf(const Value& sound) { return sound.isTable() ? sound["name"].asString() : sound.asString(); }

// Only an explicit false switches a kind of sound off; an absent key plays.
bool switchedOff(const char* key) {
    Value v = MainSettings[key];
    return v.isBool() && !v.asBool();
}

// The pattern ".wav": any one character, then "wav".
bool looksLikeWav(const std::string& name) {
    // The search starts at index 1 to leave room for the one character: "a.wav" matches at 2. The
    // match may be anywhere in the name, not just at its end.
    size_t at = name.find("wav", 1);
    return at != std::string::npos;
}

}  // namespace

void CAudioManager::init(void* d) {
    delegate = d;
    musicChannel = -1;
    sounds.clear();
    sysModel = eng::engine().device().model;
    UseAudioAPI = false;
    for (const char* listed : {"GT-I9100", "GT-I9103", "SHW-M250", "SC-02C"})
        if (std::string(listed).find(sysModel) != std::string::npos) UseAudioAPI = true;
}

void CAudioManager::playSound(const Value& sound) {
    if (UseAudioAPI) {
        playSound2(sound, 0, 1);
        return;
    }
    if (!enableSound || switchedOff("Sound")) return;
    std::string name = fileOf(sound);
    if (name.empty()) return;
    auto it = sounds.find(name);
    if (it == sounds.end()) {
        eng::AudioHandle h = audio().loadSound(name);
        // A failed load is not cached, so the next call tries the file again.
        if (!h) return;
        it = sounds.emplace(name, std::move(h)).first;
    }
    audio().playEvent(it->second);
}

void CAudioManager::playSound2(const Value& sound, int loops, float volume, OnComplete onComplete) {
    if (!enableSound || switchedOff("Sound")) return;
    std::string name = fileOf(sound);
    if (name.empty()) return;
    eng::AudioHandle h = audio().loadSound(name);
    if (!h) return;
    // Loaded for this one play: freed when it ends.
    auto done = [clip = h, onComplete = std::move(onComplete)](bool completed) {
        eng::engine().audio().dispose(clip);
        if (onComplete) onComplete(completed);
    };
    const int channel = audio().findFreeChannel();
    // Channel 0 means none is free. The clip is released here because done, which would free it,
    // is never handed on; the caller's onComplete is not called either.
    if (channel == 0) {
        audio().dispose(h);
        return;
    }
    Play({.sound = h, .onComplete = std::move(done), .channel = channel, .volume = volume, .loops = loops});
}

void CAudioManager::playMusic(const Value& sound, int loops, float volume, float speed, OnComplete onComplete) {
    if (!enableSound || switchedOff("Music")) return;
    std::string name = fileOf(sound);
    if (name.empty()) return;
    eng::AudioHandle h = audio().loadStream(name);
    if (!h) return;
    Play({.sound = h,
          .onComplete = std::move(onComplete),
          .channel = audio().findFreeChannel(),
          .volume = volume,
          .loops = loops,
          .music = true,
          .speed = speed});
}

void CAudioManager::Play(Request r) {
    if (!r.sound || r.channel == 0) return;
    if (r.music) {
        // The first music request claims its channel and later ones are moved to it: if the first
        // took 5, a request arriving with 7 plays on 5. stopMusic relies on this.
        if (musicChannel == -1) musicChannel = r.channel;
        else r.channel = musicChannel;
    }
    eng::PlayOptions opts;
    opts.channel = r.channel;
    opts.loops = r.loops;
    opts.onComplete = std::move(r.onComplete);
    int ch = audio().play(r.sound, opts);
    if (ch == 0) return;
    // Both settings go to the channel that play answered, so they follow the start.
    audio().setPitch(ch, r.speed);
    audio().setVolume(ch, r.volume);
    if (r.music) {
        // The stream it replaces on the music channel is no longer played.
        if (musicStream_ && musicStream_ != r.sound) audio().dispose(musicStream_);
        // Recorded only after a successful start; the handle becomes the one to release when other
        // music takes over.
        musicStream_ = r.sound;
    }
}

void CAudioManager::stopMusic() {
    if (!enableSound) return;
    // The channel number and stream are kept, so the next playMusic returns to the same channel.
    if (musicChannel != -1) audio().stop(musicChannel);
}

void CAudioManager::preLoadSounds(const Value& table) {
    // The channel route never reads the cache, so there is nothing to fill for it.
    if (UseAudioAPI || !enableSound || !table.isTable()) return;
    table.tablePtr()->forEach([&](const Key&, const Value& entry) {
        if (entry.isTable() && entry["music"].truthy()) return;
        std::string name = fileOf(entry);
        if (!looksLikeWav(name) || sounds.count(name)) return;
        if (eng::AudioHandle h = audio().loadSound(name)) sounds.emplace(name, std::move(h));
    });
}
