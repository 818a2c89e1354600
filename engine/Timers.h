#pragma once
// One-shot and repeating timers on the run clock. Callbacks run on the frame loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

using TimerId = std::uint64_t;

class Timers {
public:
    // iterations: 1 = once, n = n times, 0 or less = without end.
    // Wrap fn with a Lifetime guard when its owner may go before it fires.
    TimerId performWithDelay(double ms, std::function<void()> fn, int iterations = 1);
    void cancel(TimerId id);
    // Runs every timer due at or before `nowMs`, in the order they fall due
    // (ties: in the order they were made). Called by the engine once per frame.
    void update(double nowMs);
    size_t pending() const;
    void setNow(double nowMs) { now_ = nowMs; }

private:
    // The callback lives on the heap so that it stays put while the list grows under it.
    struct Entry { TimerId id; double due; double period; int left; std::unique_ptr<std::function<void()>> fn; bool live; };
    struct Due { double when; TimerId id; size_t index; };
    std::vector<Entry> entries_;
    std::vector<Due> due_;  // kept between frames, so a frame allocates nothing
    TimerId next_ = 1;
    double now_ = 0;
};

}  // namespace eng
