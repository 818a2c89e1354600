#pragma once
// The main menu, first screen of every run and hub of the menus. It asks the difficulty
// question while the settings hold none and owns the exit question the back key opens.
#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/CGameState.h"
#include "frame/CGameStateManager.h"
#include "frame/CYesNoPopup.h"
#include "frame/Value.h"
#include "screens/MenuQuestion.h"

class CGS_MainMenu : public CGameState, public BackKeyScreen {
public:
    void Enter(const Value& params) override;
    void Leave() override;
    void Update(double dt) override;
    void onTouch(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;

    // The hardware back key opens the exit question, or closes the open dialog, at the next
    // Update; it never goes back in the history.
    void onBackDown() override;

    // The difficulty question's answer: true is the expert (hard) setting.
    void gameModePopup(const Value& answer);
    // Answers of dialogs this screen never opens.
    void vlkPopupYes(const Value& answer);
    void vlkPopupNo(const Value& answer);
    void ResetLevelsPopup(const Value& answer);

    void ContinuePressed();
    void MoreGamesPressed();
    void InformationPressed();
    void NewGamePressed();
    void OptionsPressed();
    void ExitPressed();
    // Closes the open dialog, whichever it is; on yes records a clean exit and quits.
    void ExitPopup(const Value& answer);

    // The more-games button shows once the catalogue is complete; it and its news badge stay
    // hidden until then.
    void ApplyMoreGamesRule();
    static constexpr double kCatalogueRefreshMs = 6000;

    CButtonPtr btnMoreGames;
    std::shared_ptr<eng::Image> btnMoreGames2;
    CYesNoPopupPtr popup;
    bool showPopupOnUpdate = false;
    bool hidePopupOnUpdate = false;

private:
    void openQuestion(const QuestionLayout& at, const std::string& text, const std::string& yes,
                      const std::string& no, void (CGS_MainMenu::*answer)(const Value&));
    void requestState(const char* name);

    std::vector<std::shared_ptr<eng::Image>> pictures_;
    // In touch order: play, high score, credits, options.
    std::vector<CButtonPtr> buttons_;
    eng::Lifetime visit_;
    // The catalogue refresh outlives the visit that asked for it, not the screen.
    eng::Lifetime life_;
};
