#pragma once
// What the level and its creatures need of the manager of screen cracks, splashes and thrown
// objects (CBulletMng). A test may set `make` to put a stand-in in its place.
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

    // When set, the level's load step makes its manager through it.
    static inline std::function<std::shared_ptr<IBulletMng>(CGameLevel&)> make;
};
