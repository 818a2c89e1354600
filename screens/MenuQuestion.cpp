#include "screens/MenuQuestion.h"

#include "frame/CLanguageManager.h"
#include "frame/Globals.h"

namespace {
constexpr float kPanelX = 30, kPanelY = 50, kPanelW = 413, kPanelH = 245;
constexpr float kTextX = 70, kTextY = 60, kTextW = 302, kTextH = 116;
constexpr float kYesX = 140, kYesY = 170, kYesW = 34, kYesH = 28;
constexpr float kNoX = 240, kNoY = 170, kNoW = 25, kNoH = 22;
}  // namespace

CYesNoPopupPtr NewMenuQuestion(const MenuQuestion& q, const eng::Lifetime& owner,
                               std::function<void(const Value&)> answer) {
    CYesNoPopup::Params p;
    p.x = kPanelX;
    p.y = kPanelY;
    p.background = q.background;
    p.backgroundW = kPanelW;
    p.backgroundH = kPanelH;
    p.text = q.text;
    p.textX = kTextX;
    p.textY = kTextY;
    p.textW = kTextW;
    p.textH = kTextH;
    p.yes = q.yes;
    p.YesX = kYesX;
    p.YesY = kYesY;
    p.YesW = kYesW;
    p.YesH = kYesH;
    p.no = q.no;
    p.NoX = kNoX;
    p.NoY = kNoY;
    p.NoW = kNoW;
    p.NoH = kNoH;
    p.handle = owner.weak();
    p.callback = [fn = std::move(answer)](CYesNoPopup&, const Value& v) {
        if (fn) fn(v);
    };
    return CYesNoPopup::create(p);
}

MenuQuestion ResetQuestion() {
    const std::string exitFolder = spritesPath + "GS_MainMenu/";
    return {spritesPath + "Gui/Pop-up-in-game.png",
            spritesPath + "ResetLevelsPopup/" + LangValue("MainPopUpReset_Text.png"),
            exitFolder + LangValue("MainPopUpExit_yes"), exitFolder + LangValue("MainPopUpExit_no")};
}
