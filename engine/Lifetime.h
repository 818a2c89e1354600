#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

// Owners that are not themselves shared pointers keep one of these as a member.
// Callbacks wrapped by guard() do nothing once the owner (and so the token) is gone,
// which is what lets timers run on after their owner without touching freed memory.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}             // a copy is a new owner
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<void> weak() const { return token_; }

    // Ends every guarded callback made so far, as if the owner had gone.
    void reset() { token_ = std::make_shared<char>(0); }

    // A guarded callback of a gone owner returns a default value (false for a listener),
    // so it also fits listeners that answer whether they took an event.
    template <class F>
    auto guard(F f) const {
        return [w = std::weak_ptr<void>(token_), f = std::move(f)](auto&&... args) mutable {
            using R = decltype(f(std::forward<decltype(args)>(args)...));
            if (w.expired()) {
                if constexpr (std::is_void_v<R>) return;
                else return R{};
            }
            return f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<char> token_;
};

}  // namespace eng
