#pragma once
// What the level needs of its non-player characters (CNpcFactory, whose list nothing in the
// game fills, so taps pass through it). A test may set `make` to put a stand-in in its place.
#include <functional>
#include <memory>

#include "gameplay/TapEvent.h"

class CGameLevel;

class INpcFactory {
public:
    virtual ~INpcFactory() = default;
    virtual void onTouch(TapEvent& e) = 0;
    virtual void dispose() = 0;

    static inline std::function<std::shared_ptr<INpcFactory>(CGameLevel&)> make;
};
