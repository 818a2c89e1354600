#pragma once
// The loaded sound behind an AudioHandle. Each backend derives its own.
#include <string>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string path, bool stream) : path_(std::move(path)), stream_(stream) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    bool isStream() const { return stream_; }

private:
    std::string path_;
    bool stream_;
};

}  // namespace eng
