// The limiter on the mix: a single sound comes out as loud as it went in, sounds that add up
// past full scale are held under it, and the level comes back once they have passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/services/MixLimiter.h"

using eng::MixLimiter;

namespace {

constexpr int kRate = 22050;

// A tone of `amplitude` (of full scale) as the mixer hands it over: at its headroom.
std::vector<int16_t> mixed(float amplitude, int frames, int channels = 2) {
    std::vector<int16_t> out;
    for (int f = 0; f < frames; ++f) {
        const float v = amplitude * std::sin(2 * 3.14159265f * 440 * static_cast<float>(f) / kRate);
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<int16_t>(std::lround(v * 32767 * MixLimiter::kHeadroom)));
    }
    return out;
}

int peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    int p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(int(s[i])));
    return p;
}

}  // namespace

TEST(MixLimiter, ASingleSoundComesOutAtItsOwnLevel) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        MixLimiter limiter(kRate, channels);
        const std::vector<int16_t> in = mixed(0.7f, kRate / 10, channels);  // the effects peak at -3 dB
        std::vector<int16_t> out = in;
        limiter.process(out.data(), out.size());
        for (size_t i = 0; i < in.size(); ++i) ASSERT_EQ(out[i], in[i] * 4) << i;
        EXPECT_EQ(limiter.gain(), 1.0f);
    }
}

TEST(MixLimiter, SoundsThatAddUpPastFullScaleStayUnderItAndTheLevelComesBack) {
    MixLimiter limiter(kRate, 2);
    std::vector<int16_t> loud = mixed(2.8f, kRate / 5);  // four loud sounds at once
    limiter.process(loud.data(), loud.size());
    const int ceiling = int(MixLimiter::kCeiling * 32767);
    EXPECT_LE(peak(loud), ceiling);
    EXPECT_GT(peak(loud), ceiling * 9 / 10);  // turned down to the ceiling, not far below it
    // After them, a quiet sound: back to its own level within a few release times.
    std::vector<int16_t> quiet = mixed(0.5f, kRate / 2);
    const std::vector<int16_t> in = quiet;
    limiter.process(quiet.data(), quiet.size());
    EXPECT_LT(peak(quiet, 0, 200), peak(in, 0, 200) * 4);
    const size_t late = quiet.size() - kRate / 10;
    EXPECT_GT(peak(quiet, late), peak(in, late) * 4 * 0.99);  // within a tenth of a decibel
    EXPECT_LE(peak(quiet, late), peak(in, late) * 4);
    EXPECT_GT(limiter.gain(), 0.99f);
}
