#pragma once
// A scenery object made of parts that animate together: every sequence it plays, its parts
// play too (each under its own name, with its own move). The parts are plain scenery objects
// the spawner built just before it; a tap on the whole or a part is taken, and what it does
// is up to the derived class (the cart rolls).
#include <memory>
#include <vector>

#include "gameplay/CBackGroundObj.h"

class CBackGroundObjectSet : public CBackGroundObj {
public:
    // What a tap hit.
    enum Hit : int { kNone = 0, kBody = 1, kPart = 2 };
    // Taps a little outside the drawn box still count: the parts stick out of it.
    static constexpr float kTouchMargin = 10;

    explicit CBackGroundObjectSet(const EnemyArgs& a);
    const char* className() const override { return "CBackGroundObjectSet"; }

    void init() override;
    void setAnim(const std::string& s) override;
    void onTouch(TapEvent& e) override;
    bool isTouched(const TapEvent& e) const override { return touchedPart(e) != kNone; }
    // kBody inside the object's own box widened by kTouchMargin, else kPart inside a part's
    // box so widened, else kNone. A tap's radius is not used.
    int touchedPart(const TapEvent& e) const;
    virtual void onTouchEvent(int kind);

    // The parts, oldest first; they belong to the spawner's list.
    std::vector<std::weak_ptr<CEnemy>> parts;
};
