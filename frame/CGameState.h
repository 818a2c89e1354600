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
    // Only states that answer true here get onEnded.
    virtual bool hasOnEnded() const { return false; }
    virtual void onEnded(const eng::TouchEvent& e) { (void)e; }

    // Hooks the hardware-key table reads on the current state. The main menu and the
    // score-sending screen override them; every other state keeps these answers.
    virtual bool HasOpenPopup() const { return false; }           // main menu: its `popup` field is set
    virtual void RequestShowPopupOnUpdate() {}                    // main menu: showPopupOnUpdate = true
    virtual void RequestHidePopupOnUpdate() {}                    // main menu: hidePopupOnUpdate = true
    virtual bool IsPostingPageOpen() const { return false; }      // score sending: "SendingFacebook"/"SendingTwitter"
    virtual void CloseButtonClick() {}                            // score sending: close the posting page
    // The rewarded video added charges: the gameplay state rebuilds its weapon buttons.
    virtual void RefreshWeaponButtons() {}
};
