#pragma once
// The light switch: every idleTime ms its lamp flickers (the tap window). Tapped in time,
// the light holds; missed, the lamp goes out and the screen goes dark ("switcherOff") until
// idleTime ms later the light comes back ("switcherOn"). Its behaviour type is not read.
//
// It shares the plain scenery object's construction, sequences, tap and action ending; its
// kill report carries its own class name, which the level's score table does not list.
#include "gameplay/CBackGroundObj.h"

class CBackGroundObjSwitcher : public CBackGroundObj {
public:
    explicit CBackGroundObjSwitcher(const EnemyArgs& a);
    const char* className() const override { return "CBackGroundObjSwitcher"; }

    void update(double dt) override;
    void onTouch(TapEvent& e) override;

protected:
    void onEIdle() override;
};
