#pragma once
// A help picture with its close button. While it exists the level gives it every tap.
// An entry whose count is 0 shows nothing and asks to be disposed at once (needDelete).
#include <memory>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/Value.h"

class CGameLevel;

class CGuiHelpPopup : public std::enable_shared_from_this<CGuiHelpPopup> {
public:
    // `owner` receives PauseApp and, when closed, onHelpPopup with the entry's nextPopup.
    CGuiHelpPopup(const Value& entry, CGameLevel* owner);
    ~CGuiHelpPopup();

    void onTouch(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);
    void nextPressed();
    void dispose();

    Value entry;
    CGameLevel* owner;
    CButtonPtr btnNext;
    std::shared_ptr<eng::Image> picture;
    bool needDelete = false;

private:
    bool disposed_ = false;
    eng::Lifetime life_;
};
