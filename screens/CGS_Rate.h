#pragma once
// The rating prompt, shown instead of the main menu when the rating rule asks for it: a short
// text, three answers (yes, no, later) that each set the rule's counters and lead on to the
// main menu, and the menu characters around the edges.
#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "screens/CMenuCharacters.h"
#include "screens/CTextScreen.h"

class CGS_Rate : public CTextScreen {
public:
    static constexpr float kTextTop = 55;

    void Enter(const Value& params) override;
    void Leave() override;
    void Update(double dt) override;
    void onTouch(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;

    // Rated: the store's rating page opens outside the game once the main menu is asked for.
    void YesPressed();
    // Never asks again.
    void NoPressed();
    // Asks again after six more visits of the main menu.
    void LaterPressed();

    CButtonPtr btnLater, btnYes, btnNo;
    std::unique_ptr<CMenuCharacters> characters;

private:
    // One answer a visit: a second finger lifted in the same frame answers nothing more.
    bool takeAnswer();

    std::vector<std::shared_ptr<eng::Image>> pictures_;
    bool answered_ = false;
    eng::Lifetime visit_;
};
