/*
 * Turns clock readings into frame rates and formats them for three text objects. Each counted tick
 * writes one sample into a ring of 60, which smallest() and largest() scan, and a full round of
 * the ring also closes an average period. tick() must therefore see the frames in order from a
 * single clock, while showOn() only reads what has been gathered.
 */
#include "frame/FrameRateMeter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define POMVALE_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define POMVALE_SANITIZER_HEAP 1
#endif
#endif
#ifdef POMVALE_SANITIZER_HEAP
// From the sanitizer's runtime (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/Display.h"
#include "engine/Engine.h"

namespace {

// The format must take exactly one double; a result longer than 63 characters is cut off.
std::string format(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

std::size_t FrameRateMeter::HeapBytesInUse() {
#if defined(POMVALE_SANITIZER_HEAP)
    // The sanitizer's allocator replaces the C library's, whose figures then stay at zero.
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 mi = mallinfo2();
    // glibc counts blocks it maps separately in hblkhd and not in uordblks, so the sum is needed
    // to include large allocations.
    return mi.uordblks + mi.hblkhd;
#else
    return 0;
#endif
}

FrameRateMeter::Tick FrameRateMeter::tick(double nowMs) {
    const double step = nowMs - lastFrameMs_;
    // Stored even when the tick is not counted, so after a clock that stepped back the next step
    // is measured from the new reading.
    lastFrameMs_ = nowMs;
    if (step <= 0) return Tick::NotCounted;

    // Rounded down: a 16 ms step gives 62.5, kept as 62, and a step longer than a second gives 0.
    lastSample_ = static_cast<int>(std::floor(1000.0 / step));
    samples_[size_t(next_)] = lastSample_;
    // Grows with the first round and then stays at 60, because next_ + 1 never exceeds it once the
    // ring wraps.
    stored_ = std::max(stored_, next_ + 1);
    if (++next_ < kSamples) return Tick::Counted;
    // The average comes from the elapsed time, not from the samples.
    const double elapsed = nowMs - averageStartMs_;
    // 60 frames over 1200 ms give 50. If no time has passed since the period began, the previous
    // average stays.
    if (elapsed > 0) average_ = static_cast<int>(std::floor(kSamples * 1000.0 / elapsed));
    averageStartMs_ = nowMs;
    next_ = 0;
    return Tick::NewAverage;
}

int FrameRateMeter::smallest() const {
    // Also the upper limit of the result, as 1 is the lower limit in largest().
    int least = 10000;
    for (int i = 0; i < stored_; ++i) least = std::min(least, samples_[size_t(i)]);
    return least;
}

int FrameRateMeter::largest() const {
    int most = 1;
    for (int i = 0; i < stored_; ++i) most = std::max(most, samples_[size_t(i)]);
    return most;
}

void FrameRateMeter::showOn(eng::Text& framerate, eng::Text& vRAM, eng::Text& RAM) const {
    framerate.setText("FPS: " + std::to_string(lastSample_) + "(min: " + std::to_string(smallest()) +
                      ")(max: " + std::to_string(largest()) + ")(av: " + std::to_string(average_) + ")");
    const double textureBytes = eng::Engine::exists() ? double(eng::engine().textureMemoryBytes()) : 0.0;
    vRAM.setText(format("vRAM: %.4f mb;", textureBytes / 1048576.0));
    RAM.setText(format("RAM: %.4f kb", double(HeapBytesInUse()) / 1024.0));
}
