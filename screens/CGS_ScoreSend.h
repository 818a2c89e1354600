#pragma once
// The score-sending screen: adds up the stored records into the total, asks the score server
// for the world position and, once it is known, posts the total silently to each chosen
// network that has not had one this high, asks about the posting page for each that still
// lacks it, and returns to the main menu. One object serves every visit.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "anim/CAnimObject.h"
#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/CGameState.h"
#include "frame/CGameStateManager.h"
#include "frame/Value.h"
#include "online/IScoreScreen.h"

class CGS_ScoreSend : public CGameState, public BackKeyScreen, public IScoreScreen {
public:
    // The posting states, None before the position answer of a visit.
    enum class PostState {
        None,
        TryingFacebook,
        TryingFacebookS,
        TryingTwitter,
        TryingTwitterS,
        DoesNeedFacebook,
        SendingFacebook,
        SendingFacebookS,
        FacebookRetry,
        DoesNeedTwitter,
        SendingTwitter,
        SendingTwitterS,
        TwitterRetry,
        Exit,
    };
    static std::string StateName(PostState s);

    static constexpr const char* kSentFile = "ScoresSent.cfg";
    static constexpr const char* kSentEasyFile = "ScoresSentEasy.cfg";
    static constexpr double kPageTimeoutMs = 2000;
    static constexpr double kExitDelayMs = 100;
    static constexpr int kLines = 4;
    static constexpr int kStrips = 320;

    void Enter(const Value& params) override;
    // Ends the visit and asks for the main menu (also when the manager switches away after
    // the Exit state already ran it: that makes the second main-menu request).
    void Leave() override;
    void onTouch(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;

    // Pressing the back key does nothing here; its release closes an open posting page as a
    // failed post.
    void onBackDown() override {}
    void onBackUp() override;
    bool IsPostingPageOpen() const;
    void CloseButtonClick();

    // The score-server client's side.
    std::weak_ptr<void> scoreVisit() const override { return visit_.weak(); }
    void positionFound(bool found) override;
    void NextState(bool ok) override;
    void ShowLoadingPage() override;
    void CreateCloseButton(ScoreNetwork look) override;
    void RemoveCloseButton() override;

    void YesButton();
    void NoButton();

    // The posted-scores file of the current difficulty; reading a missing one writes it with
    // both entries 0.
    static std::string SentFileName();
    static Value ReadSentScores();

    PostState state = PostState::None;
    double score = 0;
    bool facebook = false, twitter = false;
    bool facebookSent = false, twitterSent = false;
    std::string facebookText = "Facebook", twitterText = "Twitter";
    bool showCancelMess = false;
    // The question on screen is the posting page's timeout question.
    bool param = false;

    // The four lines of each question, by key.
    static const std::array<const char*, kLines>& Question(const std::string& key);

    // What the screen shows now, for tests.
    std::vector<std::string> shownLines() const;
    bool buttonsShown() const;
    bool connectingShown() const;
    bool headerShown() const { return closeButton != nullptr; }
    size_t stripCount() const { return closePics.size(); }

private:
    struct StateRow;
    // The machine: one row per state, with its entry action and its outcomes.
    static const StateRow& Row(PostState s);
    void GoTo(PostState next);
    bool sendingPage() const { return state == PostState::SendingFacebook || state == PostState::SendingTwitter; }
    void PostSilently(ScoreNetwork network);
    // The total is recorded as posted to Facebook, so the Twitter question says "also".
    void FacebookPosted();
    // A chosen network not yet posted to gets its question; else the machine goes on.
    void AskUnlessPosted(bool chosen, bool posted, const std::string& question, PostState otherwise);
    void ShowQuestion(const std::string& key, bool timeout);
    // The type size at which the longest line of any question fits the paper.
    static float FittingTextSize();
    void OpenPage(ScoreNetwork network);
    void Record(const char* network);
    void HideButtons();
    void ClearLines();
    void ShowConnecting();
    void ClosePage();

    std::array<std::shared_ptr<eng::Text>, kLines> lines_;
    std::shared_ptr<eng::Image> background_, paper_, title_;
    CButtonPtr yesButton_, noButton_;
    CAnimObjectPtr connecting_;
    CButtonPtr closeButton;
    std::vector<std::shared_ptr<eng::Image>> closePics;
    // Counts state changes, so a page timeout set up by an earlier state does nothing.
    unsigned stateChanges_ = 0;
    float textSize_ = 0;  // found at the first question of a visit
    bool visitOpen_ = false;
    eng::Lifetime visit_;
};
