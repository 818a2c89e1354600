#pragma once
// The result screen after every level, won or lost: the run's score by kind, the level's
// best stored score and the overall total, with replay, next level and the way out. Now and
// then it opens the cross-promotion popup.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/CGameState.h"
#include "frame/Value.h"
#include "screens/vlkPopup.h"

class CGS_LevelWin : public CGameState {
public:
    static constexpr double kBlockKeysMs = 500;
    static constexpr int kPopupChancePercent = 50;
    static constexpr int kMaxPopupsPerRun = 3;

    void init() override;
    void dispose() override;
    void Enter(const Value& params) override;
    void Leave() override;
    void Update(double dt) override;
    void onTouch(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;

    void btnReplayPressed();
    void btnNextLvlPressed();
    void btnMMenuPressed();
    void twitterPressed();
    void facebookPressed();
    void vlkPopupYes(const Value& answer);
    void vlkPopupNo(const Value& answer);

    // Popups shown in this run (not saved).
    static int popupsShown();
    static void ResetPopupsShown();

    double blockKeys = 0;
    bool nextEnable = false;
    vlkPopupPtr popup;

private:
    void openPopup();
    // The level's backdrop, the board and the header for the result.
    void makeBoard(const std::string& backdrop, int result);
    void makeButtonRow();
    // The run's figures, the level's best and the overall total.
    void makeFigures(const Value& scores, int lvl);
    // A figure with its top-left corner at (x, y), shrunk to end by `right`; with a `line`
    // its baseline sits on that line.
    void addText(const std::string& text, float x, float y, float size, float right,
                 std::optional<float> line = std::nullopt, bool warning = false);
    void requestScoreSend(const Value& params);

    std::vector<std::shared_ptr<eng::DisplayObject>> pictures_;
    CButtonPtr btnReplay_, btnMMenu_, btnNext_, btnTwitter_, btnFacebook_;
    eng::Lifetime visit_;
};
