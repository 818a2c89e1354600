#pragma once
// What the level needs of its non-player characters. They come in a later issue; until then
// the level has none and every call site checks for it.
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
