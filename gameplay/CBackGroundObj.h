#pragma once
// A tappable part of a level's background. It lives among the fruits and creatures, never
// dies and stays for the whole level. Its behaviour type decides its cycle:
//   1 plays an action every idleTime ms, 2 acts when tapped while idle,
//   3 opens a tap window every idleTime ms, 4 like 3 and starts over idleTime ms after
//   its final look. A tapped action scores through the level under "CBackGroundObj".
// Every sequence it plays is its own name followed by the sequence's name, and a sequence
// may start a move (`moving`) that pauses with the object.
//
// Made by the spawner from a scenery entry of the level table (EnemyArgs::entry).
#include <functional>
#include <string>
#include <vector>

#include "gameplay/CEnemy.h"

class CBackGroundObj : public CEnemy {
public:
    // States of the scenery cycle (CEnemy's numbers).
    enum : int { kIdle = kNormal, kAction = 2, kFinal = 3, kWindow = 4 };

    explicit CBackGroundObj(const EnemyArgs& a);
    const char* className() const override { return "CBackGroundObj"; }

    void init() override;
    void update(double dt) override;
    void onTouch(TapEvent& e) override;
    // Plays `name` + s, starting the move the entry gives for s.
    void setAnim(const std::string& s) override;
    void dispose() override;

    double idleTime = 0;               // 0: the timed steps never happen
    int backObjType = 0;               // 1 to 4; 0: no behaviour
    std::string startAnimation;        // the tap window
    std::vector<std::string> finishAnimation;  // actions, one each; the last is the final look
    Value actionSound;                 // played on a successful tap
    Value moving;                      // sequence -> {time, x, y, rotation}
    Value objects;                     // the parts of a composite, by name
    Value lower, bottomY;              // copied from the entry for the depth sort
    int animatioNum = 1;               // the next action, counting from 1
    double idleTimer = 0;
    // The light switch's messages go here; the spawner's overlays by default.
    std::function<void(const std::string&)> callback;

protected:
    // The action sequence for animatioNum ("Action" without a list).
    std::string nextAction() const;
    // A tap that counts: the action plays and the level books it.
    void doAction();
    // After an action or an idle action: the next one waits, or the final look stays.
    void afterAction();
    // Runs the timer; true when idleTime has just been reached.
    bool tick(double dt);
    virtual void onEIdle();
    virtual void onEAction();
};
