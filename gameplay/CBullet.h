#pragma once
// A thrown mallet: flies from its start to its target in 700 ms while it grows, and cracks
// the screen at the target when the first pass of its sequence ends, unless the player taps
// it away first (20 points of grace on every side of its picture).
#include <memory>

#include "anim/CAnimObject.h"
#include "gameplay/Kill.h"
#include "gameplay/TapEvent.h"

class CBulletMng;

class CBullet : public CAnimObject {
public:
    static constexpr double kAnimSpeed = 10;
    static constexpr double kStartScale = 0.225, kEndScale = 0.5;
    static constexpr float kTouchMargin = 20;

    static std::shared_ptr<CBullet> create(float x, float y, float endX, float endY, CBulletMng* bm);
    CBullet(float x, float y, float endX, float endY, CBulletMng* bm);
    const char* className() const override { return "CBullet"; }

    void update(double dt) { (void)dt; }
    void onTouch(TapEvent& e);
    bool isTouched(float x, float y) const;
    void dispose() override;

    double endX = 0, endY = 0;
    bool isDead = false;
    CBulletMng* bm = nullptr;
    KillChannel kills;  // its manager's: where a tap that takes it away scores
    int rotCount = 1;
    int rotatedCount = 0;

private:
    void launch();
    void onLoop();
};

using CBulletPtr = std::shared_ptr<CBullet>;
