/*
 * Resamples interleaved 16-bit audio and works out a WAV file's playing time by walking its chunk
 * list.
 */
#include "engine/services/AudioResample.h"

#include <cmath>
#include <cstring>
#include <string>

namespace eng {

std::vector<int16_t> resampleS16(const int16_t* samples, size_t frames, int channels, float speed) {
    std::vector<int16_t> out;
    // Written as a negation so that a NaN speed is refused too.
    if (!samples || frames == 0 || channels <= 0 || !(speed > 0)) return out;
    // Counts the positions from 0 to the last frame: 5 frames at speed 2 give 3, read at 0, 2 and
    // 4.
    size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames - 1) / speed)) + 1;
    out.resize(outFrames * static_cast<size_t>(channels));
    for (size_t j = 0; j < outFrames; ++j) {
        double pos = static_cast<double>(j) * speed;
        size_t i0 = static_cast<size_t>(pos);
        if (i0 >= frames - 1) i0 = frames - 1;
        // The last frame has no successor and blends with itself.
        size_t i1 = i0 + 1 < frames ? i0 + 1 : i0;
        double frac = pos - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            double a = samples[i0 * channels + c], b = samples[i1 * channels + c];
            out[j * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

namespace {
uint32_t le32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}
}  // namespace

double wavDurationMs(const std::string& h) {
    if (h.size() < 12 || h.compare(0, 4, "RIFF") != 0 || h.compare(8, 4, "WAVE") != 0) return 0;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= h.size()) {
        uint32_t size = le32(h, at + 4);
        if (h.compare(at, 4, "fmt ") == 0 && at + 16 <= h.size()) {
            byteRate = le32(h, at + 8 + 8);
        } else if (h.compare(at, 4, "data") == 0) {
            // Uses the declared size, so the samples need not be present: 176400 bytes at 88200 a
            // second last 2000 ms.
            return byteRate ? 1000.0 * size / byteRate : 0;
        }
        // Chunks are padded to even length: a 5-byte body moves on by 14.
        at += 8 + size + (size & 1);
    }
    return 0;
}

}  // namespace eng
