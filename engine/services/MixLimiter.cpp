/*
 * Scales each frame by one gain shared by its channels, which keeps their balance; the gain
 * carries over between calls.
 */
#include "engine/services/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

// At 22050 Hz the share is about 0.00057 per frame, covering some 63% of the way back in 80 ms.
MixLimiter::MixLimiter(int rate, int channels)
    : channels_(std::max(channels, 1)),
      release_(1 - std::exp(-1000.0f / (kReleaseMs * static_cast<float>(std::max(rate, 1))))) {}

void MixLimiter::process(int16_t* samples, std::size_t count) {
    constexpr float makeUp = 1 / kHeadroom, ceiling = kCeiling * 32767;
    const std::size_t frames = count / static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        int16_t* frame = samples + f * static_cast<std::size_t>(channels_);
        float peak = 0;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(static_cast<float>(frame[c]) * makeUp));
        // A sample of 10000 becomes 40000, above the 29195 ceiling, so the gain drops to 0.73.
        const float needed = peak > ceiling ? ceiling / peak : 1;
        gain_ = needed < gain_ ? needed : gain_ + (needed - gain_) * release_;
        for (int c = 0; c < channels_; ++c) {
            const float v = std::round(static_cast<float>(frame[c]) * makeUp * gain_);
            frame[c] = static_cast<int16_t>(std::clamp(v, -ceiling, ceiling));
        }
    }
}

}  // namespace eng
