#pragma once
// Base of every screen. Made once by the state manager and kept for the run; per-visit work
// belongs in Enter and Leave.
#include "engine/Events.h"
#include "frame/Value.h"

class CGameState {
public:
    virtual ~CGameState() = default;

    virtual void init() {}
    virtual void dispose() {}
    // params is whatever the request carried (nil when none); the same table is kept in the
    // history, and a state may change it.
    virtual void Enter(const Value& params) { (void)params; }
    virtual void Leave() {}
    virtual void Update(double dt) { (void)dt; }
    virtual void onTouch(const eng::TouchEvent& e) { (void)e; }
    virtual void onMove(const eng::TouchEvent& e) { (void)e; }
    // Every release goes here; a screen with no use for releases keeps this empty one.
    virtual void onEnded(const eng::TouchEvent& e) { (void)e; }
};
