#pragma once
// Keeps the sum of everything that plays under full scale. The mixer adds the channels at
// kHeadroom of their volume, so that several loud sounds at once have room to add up; the
// limiter gives that level back and, where the sum would pass kCeiling, turns it down at once
// and lets it back up over kReleaseMs. A single sound below the ceiling comes out as loud as
// it went in. Runs on the audio thread, on interleaved 16-bit samples.
#include <cstddef>
#include <cstdint>

namespace eng {

class MixLimiter {
public:
    static constexpr float kHeadroom = 0.25f;
    static constexpr float kCeiling = 0.891f;  // -1 dB of full scale
    static constexpr float kReleaseMs = 80;

    MixLimiter(int rate, int channels);
    // `count` samples, all channels of each frame in turn.
    void process(int16_t* samples, std::size_t count);
    float gain() const { return gain_; }

private:
    int channels_;
    float release_;  // share of the way back to full gain per frame
    float gain_ = 1;
};

}  // namespace eng
