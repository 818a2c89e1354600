#pragma once
// Changes the speed (and with it the pitch) of interleaved 16-bit audio by linear
// interpolation: speed 2 gives half as many frames, an octave higher.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

std::vector<int16_t> resampleS16(const int16_t* samples, size_t frames, int channels, float speed);

// How long one pass of a WAV file lasts, from its first bytes (header and chunk list);
// 0 when that cannot be told.
double wavDurationMs(const std::string& headerBytes);

}  // namespace eng
