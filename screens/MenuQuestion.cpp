/*
 * Translates a MenuQuestion into the parameters of a CYesNoPopup and opens it at the one panel
 * place all these questions share. ResetQuestion supplies a ready description that can be passed
 * straight to NewMenuQuestion.
 */
#include "screens/MenuQuestion.h"

#include "frame/CLanguageManager.h"
#include "frame/Globals.h"

namespace {
constexpr float kPanelX = 30, kPanelY = 50, kPanelW = 413, kPanelH = 245;
}  // namespace

CYesNoPopupPtr NewMenuQuestion(const MenuQuestion& q, const eng::Lifetime& owner,
                               std::function<void(const Value&)> answer) {
    CYesNoPopup::Params p;
    p.x = kPanelX;
    p.y = kPanelY;
    p.background = q.background;
    p.backgroundW = kPanelW;
    p.backgroundH = kPanelH;
    const QuestionLayout& at = q.layout;
    p.text = q.text;
    p.textX = at.textX;
    p.textY = at.textY;
    p.textW = at.textW;
    p.textH = at.textH;
    p.yes = q.yes;
    p.YesX = at.yesX;
    p.YesY = at.yesY;
    p.YesW = at.yesW;
    p.YesH = at.yesH;
    p.no = q.no;
    p.NoX = at.noX;
    p.NoY = at.noY;
    p.NoW = at.noW;
    p.NoH = at.noH;
    // The popup gets only a weak handle, so an open question does not keep its owner alive.
    p.handle = owner.weak();
    // The popup passes itself along as well, which the callers' handlers have no use for; an empty
    // handler is allowed and simply does nothing.
    p.callback = [fn = std::move(answer)](CYesNoPopup&, const Value& v) {
        if (fn) fn(v);
    };
    return CYesNoPopup::create(p);
}

MenuQuestion ResetQuestion() {
    const std::string exitFolder = spritesPath + "GS_MainMenu/";
    // The values follow the member order background, text, yes, no; the layout is left out and so
    // stays kMenuQuestionLayout. The question picture's text key includes the file extension,
    // while the answers are looked up as bare stems.
    return {spritesPath + "Gui/Pop-up-in-game.png",
            spritesPath + "ResetLevelsPopup/" + LangValue("MainPopUpReset_Text.png"),
            exitFolder + LangValue("MainPopUpExit_yes"), exitFolder + LangValue("MainPopUpExit_no")};
}
