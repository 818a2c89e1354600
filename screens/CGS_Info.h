#pragma once
// The credits: the game's name, rights and address in a text block on the menu paper, pushed
// up and down with a finger, and a back button to the main menu.
#include <memory>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "screens/CMenuFrame.h"
#include "screens/CTextScreen.h"

class CGS_Info : public CTextScreen {
public:
    static constexpr float kTextTop = 85;

    void Enter(const Value& params) override;
    void Leave() override;
    void onTouch(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;

    void BackPressed();

    // The credits' frames and back tag.
    CMenuFrame frame;

private:
    eng::Lifetime visit_;
};
