#pragma once
// The audio manager `g_AudioManager`: effects as cached event sounds (or, on a few listed
// models, loaded anew and played on a channel), music streamed on one channel for the run,
// the user's Sound and Music switches obeyed.
#include <functional>
#include <map>
#include <string>

#include "engine/Audio.h"
#include "frame/Value.h"

class CAudioManager {
public:
    using OnComplete = std::function<void(bool completed)>;

    // A playback prepared by playMusic or playSound2.
    struct Request {
        eng::AudioHandle sound;
        OnComplete onComplete;
        int channel = 0;
        float volume = 1;
        int loops = 0;
        bool music = false;
        float speed = 1;
    };

    static inline bool enableSound = true;
    static inline bool UseAudioAPI = false;

    void init(void* delegate = nullptr);
    // `sound` is a SoundData entry or a file name.
    void playSound(const Value& sound);
    void playSound2(const Value& sound, int loops, float volume, OnComplete onComplete = {});
    void playMusic(const Value& sound, int loops, float volume, float speed = 1, OnComplete onComplete = {});
    void Play(Request request);
    void stopMusic();
    void preLoadSounds(const Value& table);

    void* delegate = nullptr;
    int musicChannel = -1;
    std::map<std::string, eng::AudioHandle> sounds;

private:
    eng::AudioHandle musicStream_;
};

extern CAudioManager* g_AudioManager;

// Plays the sound table's entry `name` (SoundData) through g_AudioManager; nothing before
// start-up has made the manager.
void playSoundNamed(const char* name);
