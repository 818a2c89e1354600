/*
 * A load only checks that the file is in the resource folder: a missing one gives null, any other
 * a clip with its path.
 */
#include "engine/services/SilentAudio.h"

#include "engine/Files.h"
#include "engine/services/AudioClip.h"

namespace eng {

AudioHandle SilentAudio::loadSound(const std::string& path) {
    if (!files_.exists(Base::Resource, path)) return nullptr;
    return std::make_shared<AudioClip>(path, false);
}

AudioHandle SilentAudio::loadStream(const std::string& path) {
    if (!files_.exists(Base::Resource, path)) return nullptr;
    return std::make_shared<AudioClip>(path, true);
}

}  // namespace eng
