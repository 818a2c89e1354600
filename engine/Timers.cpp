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
    entries_.push_back({id, now_ + ms, ms, iterations <= 0 ? -1 : iterations,
                        std::make_unique<std::function<void()>>(std::move(fn)), true});
    return id;
}

void Timers::cancel(TimerId id) {
    for (auto& e : entries_)
        if (e.id == id) e.live = false;
}

void Timers::update(double nowMs) {
    now_ = nowMs;
    // Timers made by a callback wait for the next frame, and each timer fires at most once
    // per frame, so a repeating 0 ms timer cannot lock the loop. Entries are only appended
    // while callbacks run, so the indices taken here stay good until the sweep at the end.
    const TimerId lastId = next_;
    due_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.live && e.id < lastId && e.due <= nowMs + kDueSlackMs) due_.push_back({e.due, e.id, i});
    }
    std::sort(due_.begin(), due_.end(),
              [](const Due& a, const Due& b) { return a.when != b.when ? a.when < b.when : a.id < b.id; });
    for (size_t d = 0; d < due_.size(); ++d) {
        Entry& e = entries_[due_[d].index];
        if (!e.live) continue;  // cancelled by an earlier callback
        if (e.left > 0 && --e.left == 0) {
            e.live = false;
        } else {
            e.due += std::max(e.period, 1.0);
        }
        // `e` may move when a callback adds a timer; the function itself does not.
        if (std::function<void()>* fn = e.fn.get(); fn && *fn) (*fn)();
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
}

size_t Timers::pending() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.live; }));
}

}  // namespace eng
