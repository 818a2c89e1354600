#include "engine/Timers.h"

#include <algorithm>

namespace eng {

namespace {
// The fake clock's frames land on ms values that are not exact in binary.
constexpr double kDueSlackMs = 1e-6;
}

TimerId Timers::performWithDelay(double ms, std::function<void()> fn, int iterations) {
    ms = std::max(ms, 0.0);
    const TimerId id = next_++;
    entries_.push_back({id, now_ + ms, ms, iterations <= 0 ? -1 : iterations, std::move(fn), true});
    return id;
}

void Timers::cancel(TimerId id) {
    for (auto& e : entries_)
        if (e.id == id) e.live = false;
}

void Timers::update(double nowMs) {
    now_ = nowMs;
    // Timers made by a callback wait for the next frame, and each timer fires at most once
    // per frame, so a repeating 0 ms timer cannot lock the loop.
    const TimerId lastId = next_;
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& e : entries_)
        if (e.live && e.id < lastId && e.due <= nowMs + kDueSlackMs) due.emplace_back(e.due, e.id);
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id = id](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || !it->live) continue;  // cancelled by an earlier callback
        std::function<void()> fn = it->fn;                 // entries_ may grow during the call
        if (it->left > 0 && --it->left == 0) {
            it->live = false;
        } else {
            it->due += std::max(it->period, 1.0);
        }
        if (fn) fn();
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
}

size_t Timers::pending() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.live; }));
}

}  // namespace eng
