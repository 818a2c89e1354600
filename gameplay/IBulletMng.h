#pragma once
// What the level and its creatures need of the manager of screen cracks, splashes and thrown
// objects. The manager itself comes with the creatures; until then the level has none and
// every call site checks for it.
#include <functional>
#include <memory>
#include <string>

#include "gameplay/TapEvent.h"

class CGameLevel;

class IBulletMng {
public:
    virtual ~IBulletMng() = default;
    virtual void update(double dt) = 0;
    virtual void onTouch(TapEvent& e) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void dispose() = 0;
    virtual void addCrack(float x, float y, const std::string& key) = 0;
    virtual void addLightning(float x, float y) = 0;

    // Set by the implementation; the level's load step calls it when set.
    static inline std::function<std::shared_ptr<IBulletMng>(CGameLevel&)> make;
};
