#pragma once
// The high-score screen: totals over every stored level record of the current difficulty,
// the report of the total to the score server, the reset of all progress and the two share
// buttons that lead to the score-sending screen.
#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/CGameState.h"
#include "frame/CYesNoPopup.h"
#include "frame/Value.h"
#include "online/IScoreScreen.h"

class CGS_TotalScore : public CGameState, public IScoreScreen {
public:
    void Enter(const Value& params) override;
    void Leave() override;
    void onTouch(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;

    // The score server's answer to the position request; the screen shows nothing of it.
    void positionFound(bool found) override;
    std::weak_ptr<void> scoreVisit() const override { return visit_.weak(); }

    void BackPressed();
    // The reset button: the question while level 1 is won, else straight to the level list.
    void NewGamePressed();
    void ResetLevelsPopup(const Value& answer);
    void ContinuePressed();
    void twitterPressed();
    void facebookPressed();

    // With sumLevels (see SumLevels) and pos (the world position, once answered) of
    // IScoreScreen: the creatures killed and the total score.
    double enemiesTotal = 0;
    double score = 0;
    // The open reset question; it alone gets the touches then.
    CYesNoPopupPtr popup;

private:
    void addPicture(const std::string& file, float x, float y, float w, float h);
    void addText(const std::string& text, float x, float y, float size, const eng::Color& color, float maxWidth);
    void requestState(const char* name, const Value& params = {});

    std::vector<std::shared_ptr<eng::DisplayObject>> pictures_;
    // In touch order: back, reset, Facebook, Twitter.
    CButtonPtr btnBack_, btnReset_, btnFacebook_, btnTwitter_;
    eng::Lifetime visit_;
};
