/*
 * Offers the player's total score to Facebook and Twitter, first by silent posts and then, where a
 * chosen network still lacks it, by a question and a posting page. Enter builds the picture and
 * requests the ranking position; positionFound then starts a table of states. Outcomes from silent
 * posts, pages and buttons meet in NextState, which looks up the current row, and GoTo resets the
 * display before running the next state's action. Exit ends in a delayed Leave, which asks for the
 * main menu. Buttons and timers are tied to visit_, and stateChanges_ tells a page's timer whether
 * its page is still the current step.
 */
#include "screens/CGS_ScoreSend.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "anim/CAnimFactory.h"
#include "engine/Engine.h"
#include "engine/WebPopups.h"
#include "frame/BaseLib.h"
#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "frame/Pictures.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "frame/TextFit.h"
#include "online/HighScoresManager.h"
#include "screens/CMenuFrame.h"
#include "screens/LevelScore.h"
#include "screens/SumLevels.h"

namespace {

constexpr eng::Color kTextColor{61 / 255.f, 40 / 255.f, 22 / 255.f, 1};
constexpr float kTextSize = 28;
// The question is drawn below the title (which ends at y 86), in the space the connecting
// indicator leaves free, and its lines shrink together until the longest fits the paper.
constexpr float kLineX = 240;
constexpr float kLineY[CGS_ScoreSend::kLines] = {110, 135, 165, 195};
// Lines are centred on x 240, so the widest one allowed runs from 50 to 430.
constexpr float kMaxLineWidth = 380;

const std::string kFolder = "GS_SendScore/";
constexpr float kTitleX = 140, kTitleY = 60, kTitleW = 200, kTitleH = 26;
constexpr float kConnectingX = 240, kConnectingY = 150;
// The sheet's own pace: at the rate of 0 the indicator would stand still while it waits.
constexpr double kConnectingSpeed = 1;
// The strips are counted from 1, so the first lies at 29 + 1 = 30, directly under the 30-point
// header.
constexpr float kHeaderW = 480, kHeaderH = 30, kStripTop = 29;

using Lines = std::array<const char*, CGS_ScoreSend::kLines>;

// The "Also" texts leave out the ranking announcement, for use once the other network has the
// score. Each entry fills all kLines places, with empty strings for unused lines.
const std::map<std::string, Lines>& questions() {
    static const std::map<std::string, Lines> table = {
        {"Facebook",
         {"You now have a World Ranking!!!", "Please login to your Facebook", "account to tell the world",
          "about your victory."}},
        {"FacebookAlso", {"Please login to Facebook", "to be in the global list", "of the winners as well", ""}},
        {"Twitter",
         {"You now have a World Ranking!!!", "Please login to your Twitter", "account to Tweet about",
          "your victory."}},
        {"TwitterAlso", {"Please login into Twitter", "to be in the global list", "of the winners as well", ""}},
        {"FacebookRetry", {"Message was not posted.", "Do you want to try again?", "", ""}},
        {"TwitterRetry", {"Message was not posted.", "Do you want to try again?", "", ""}},
    };
    return table;
}

bool engineUp() { return eng::Engine::exists(); }

}  // namespace

// An unknown key gives four empty lines. Either way the reference is to static data, so it stays
// valid after the call.
const std::array<const char*, CGS_ScoreSend::kLines>& CGS_ScoreSend::Question(const std::string& key) {
    static const Lines none{"", "", "", ""};
    auto it = questions().find(key);
    return it == questions().end() ? none : it->second;
}

// Easy and hard play keep separate records of what was posted. The name depends on the current
// setting, so reading and writing a record must both go through here.
std::string CGS_ScoreSend::SentFileName() {
    // A build without the easy setting plays hard whatever the settings say, as at start-up.
    if (MainConfig.timeMultiplierEasyMode == 0) MainSettings.set("EasyMode", false);
    return MainSettings["EasyMode"].asBool(false) ? kSentEasyFile : kSentFile;
}

// When there is no usable table, a record of zeros is returned and also written at once. A file
// whose content is not a table is replaced in the same way.
Value CGS_ScoreSend::ReadSentScores() {
    const std::string name = SentFileName();
    Value sent = engineUp() && eng::engine().files().exists(eng::Base::Documents, name) ? Load(name) : Value();
    if (!sent.isTable()) {
        sent = Value::table({{"twitter", 0}, {"facebook", 0}});
        if (!Save(name, sent)) print("Could not write " + name, PrintTypes::error);
    }
    return sent;
}

void CGS_ScoreSend::Enter(const Value& params) {
    visit_.reset();
    visitOpen_ = true;
    // Zero means not measured yet; the first question of the visit works out the size.
    textSize_ = 0;
    // In None the outcomes are ignored, so only positionFound starts the sequence.
    state = PostState::None;
    pos = Value();
    showCancelMess = false;
    param = false;
    facebookText = "Facebook";
    twitterText = "Twitter";

    // The networks of this visit: the caller's choice, else the user's settings.
    const Value fb = params["facebook"], tw = params["twitter"];
    // Only a real boolean from the caller counts, and then false overrides the settings as well;
    // any other value falls back to them.
    facebook = fb.isBool() ? fb.asBool() : MainSettings["FaceBook"].asBool(false);
    twitter = tw.isBool() ? tw.asBool() : MainSettings["Twitter"].asBool(false);

    // The text lines lie on the stage, above every group.
    for (int i = 0; i < kLines; ++i) {
        auto t = NewTextWScale("", kLineX, kLineY[i], g_font, kTextSize);
        // A line that could not be made is skipped, so later code checks each slot before using
        // it.
        if (!t) continue;
        t->setTextColor(kTextColor);
        t->setReferencePoint(eng::RefPoint::Center);
        t->x = kLineX;
        t->y = kLineY[i];
        lines_[i] = std::move(t);
    }

    auto& bg = *sg_background;
    auto [backdrop, paper] = placeMenuPaper(&bg);
    background_ = std::move(backdrop);
    paper_ = std::move(paper);
    title_ = placeSprite(&bg, kFolder + "world_rank.png", kTitleW, kTitleH, kTitleX, kTitleY);

    yesButton_ = makeButton(bg, 140, 260, "Gui/login.png", 50, 26, "Gui/login_press.png", 44, 23, visit_,
                            [this] { YesButton(); });
    noButton_ = makeButton(bg, 260, 260, "Gui/not_now.png", 70, 22, "Gui/not_now_press.png", 62, 20, visit_,
                           [this] { NoButton(); });
    // The buttons stay hidden until ShowQuestion has a question for them to answer.
    HideButtons();

    connecting_ = std::make_shared<CAnimObject>("aoSSendConnecting", g_af.get(), kConnectingX, kConnectingY,
                                                kConnectingSpeed, Value(true));
    if (connecting_->sprite) {
        bg.insert(connecting_->sprite);
        connecting_->sprite->x = kConnectingX;
        connecting_->sprite->y = kConnectingY;
        connecting_->setAnim("Idle");
        connecting_->sprite->isVisible = false;
    }

    // The total is recomputed from the records' items, not read from their totals.
    sumLevels = SumLevels(levelsDetailed);
    score = StoredScoresSum(levelsDetailed);

    const Value sent = ReadSentScores();
    // A network counts as done when its recorded score is at least the present total: with 500
    // recorded, a total of 500 needs no post and 501 does. A total of 0 counts as posted even
    // against a fresh record of zeros.
    twitterSent = sent["twitter"].asNumber() >= score;
    facebookSent = sent["facebook"].asNumber() >= score;

    if (engineUp()) HighScoresManager::getPosition(score, *this, false);
    ShowLoadingPage();
}

void CGS_ScoreSend::Leave() {
    // Noted before RemoveCloseButton runs below, because the header is the sign that a page is
    // open.
    const bool pageWasOpen = closeButton != nullptr;
    // Ended before anything is taken down, so a pending page timer or delayed exit cannot act on a
    // screen that is half removed.
    visit_.reset();
    visitOpen_ = false;
    showCancelMess = false;
    for (auto& t : lines_) removeDisplay(t);
    removeDisplay(title_);
    removeDisplay(background_);
    removeDisplay(paper_);
    if (connecting_) connecting_->dispose();
    connecting_.reset();
    disposeHeld(yesButton_);
    disposeHeld(noButton_);
    RemoveCloseButton();
    // Left by the menu key while a page is open: the page must not stay over the menu.
    if (pageWasOpen && engineUp()) eng::engine().popups().hide();
    // Requested here because the Exit state's timer calls Leave directly and no one else would
    // name the next screen.
    if (gsMgr) gsMgr->SetState("MainMenu");
}

void CGS_ScoreSend::onTouch(const eng::TouchEvent& e) {
    if (!visitOpen_) return;
    for (const CButtonPtr& b : {yesButton_, noButton_, closeButton})
        if (b) b->onTouch(e);
}

void CGS_ScoreSend::onEnded(const eng::TouchEvent& e) {
    if (!visitOpen_) return;
    // The list holds copies: a callback may remove the header while it runs.
    for (const CButtonPtr& b : {yesButton_, noButton_, closeButton})
        if (b) b->onEnded(e);
}

// The back key does the same as pressing the page's header, and does nothing here while no page is
// open.
void CGS_ScoreSend::onBackUp() {
    if (IsPostingPageOpen()) CloseButtonClick();
}

bool CGS_ScoreSend::IsPostingPageOpen() const {
    // Once a page has reported success it is closed and its header gone, while the state
    // waits 100 ms for the report: the back key must not turn that into a failed post.
    return visitOpen_ && closeButton && sendingPage();
}

// One row per state: its name, what entering it does, and where an outcome leads from it
// (a silent post's, a posting page's or a question's answer); a state without outcomes
// ignores them. Entering a state may go on to the next one at once.
struct CGS_ScoreSend::StateRow {
    PostState state;
    const char* name;
    // A plain function pointer, so the entry actions are lambdas without captures and get the
    // screen as their argument.
    void (*enter)(CGS_ScoreSend&);
    // Empty means the outcome is ignored in that state.
    std::optional<PostState> onYes, onNo;
};

// Accepted only while the state is None, so a late or repeated answer cannot restart a sequence
// already under way. Without a position there is nothing to post and the screen exits.
void CGS_ScoreSend::positionFound(bool found) {
    if (!visitOpen_ || state != PostState::None) return;
    GoTo(found ? PostState::TryingFacebook : PostState::Exit);
}

// The row lies in a static table, so the target stays valid while GoTo changes the state.
void CGS_ScoreSend::NextState(bool ok) {
    if (!visitOpen_) return;
    const StateRow& row = Row(state);
    if (const auto& next = ok ? row.onYes : row.onNo) GoTo(*next);
}

// Without internet use every target becomes Exit. The display is reset to the connecting look
// first, and a state that asks something then replaces it through ShowQuestion.
void CGS_ScoreSend::GoTo(PostState next) {
    if (!MainConfig.UsingOfInternet && next != PostState::Exit) next = PostState::Exit;
    state = next;
    // Counted even when the same state is entered again, which is how a page's timer tells an
    // earlier page from a reopened one.
    ++stateChanges_;
    ShowConnecting();
    ClearLines();
    HideButtons();
    showCancelMess = false;
    param = false;
    // Must stay last: the action may call GoTo itself, and anything after it would run on top of
    // the later state.
    Row(state).enter(*this);
}

// Shared by the silent post and the page. The Twitter question that may follow then uses the
// wording that does not announce the ranking again.
void CGS_ScoreSend::FacebookPosted() {
    facebookSent = true;
    Record("facebook");
    twitterText = "TwitterAlso";
}

// When the question is shown the state stays as it is, and the buttons lead on from its row. A
// network that is not chosen or already has the score is passed over at once.
void CGS_ScoreSend::AskUnlessPosted(bool chosen, bool posted, const std::string& question, PostState otherwise) {
    if (chosen && !posted) ShowQuestion(question, false);
    else GoTo(otherwise);
}

// A negative result means the post did not start, so it is handled as a failed one; otherwise the
// outcome is awaited.
void CGS_ScoreSend::PostSilently(ScoreNetwork network) {
    if (HighScoresManager::PostScore(score, pos, network, *this, false) < 0) NextState(false);
}

const CGS_ScoreSend::StateRow& CGS_ScoreSend::Row(PostState s) {
    using S = PostState;
    using N = ScoreNetwork;
    static constexpr StateRow rows[] = {
        {S::None, "", [](CGS_ScoreSend&) {}, {}, {}},
        {S::TryingFacebook, "TryingFacebook",
         [](CGS_ScoreSend& me) {
             // Already posted on an earlier visit or with a higher total, so no request is made
             // and Twitter gets the "Also" wording.
             if (me.facebookSent) {
                 me.twitterText = "TwitterAlso";
                 return me.GoTo(S::TryingTwitter);
             }
             me.twitterText = "Twitter";
             if (!me.facebook) return me.GoTo(S::TryingTwitter);
             me.PostSilently(N::Facebook);
         },
         S::TryingFacebookS, S::TryingTwitter},
        {S::TryingFacebookS, "TryingFacebookS",
         [](CGS_ScoreSend& me) { me.FacebookPosted(); me.GoTo(S::TryingTwitter); }, S::TryingTwitter, S::TryingTwitter},
        {S::TryingTwitter, "TryingTwitter",
         [](CGS_ScoreSend& me) {
             // Set back on entry, so the "Also" wording appears only if Twitter has the score
             // already or takes it now.
             me.facebookText = "Facebook";
             if (me.twitterSent) {
                 me.facebookText = "FacebookAlso";
                 return me.GoTo(S::DoesNeedFacebook);
             }
             if (!me.twitter) return me.GoTo(S::DoesNeedFacebook);
             me.PostSilently(N::Twitter);
         },
         S::TryingTwitterS, S::DoesNeedFacebook},
        {S::TryingTwitterS, "TryingTwitterS",
         [](CGS_ScoreSend& me) {
             me.twitterSent = true;
             me.Record("twitter");
             me.facebookText = "FacebookAlso";
             me.GoTo(S::DoesNeedFacebook);
         },
         S::DoesNeedFacebook, S::DoesNeedFacebook},
        {S::DoesNeedFacebook, "DoesNeedFacebook",
         [](CGS_ScoreSend& me) {
             // Reached after both silent attempts. If Facebook is chosen but its silent post
             // failed, this asks for a login: yes opens the page, no moves on to Twitter.
             me.AskUnlessPosted(me.facebook, me.facebookSent, me.facebookText, S::DoesNeedTwitter);
         },
         S::SendingFacebook, S::DoesNeedTwitter},
        {S::SendingFacebook, "SendingFacebook",
         [](CGS_ScoreSend& me) {
             // Saved before the page opens, so the setting is kept whatever the page reports.
             MainSettings.set("FaceBookPost", true);
             Save(kMainSettingsFile, MainSettings);
             me.OpenPage(N::Facebook);
         },
         S::SendingFacebookS, S::FacebookRetry},
        {S::SendingFacebookS, "SendingFacebookS",
         [](CGS_ScoreSend& me) { me.FacebookPosted(); me.GoTo(S::DoesNeedTwitter); }, {}, {}},
        {S::FacebookRetry, "FacebookRetry", [](CGS_ScoreSend& me) { me.ShowQuestion("FacebookRetry", false); },
         S::SendingFacebook, S::DoesNeedTwitter},
        {S::DoesNeedTwitter, "DoesNeedTwitter",
         [](CGS_ScoreSend& me) { me.AskUnlessPosted(me.twitter, me.twitterSent, me.twitterText, S::Exit); },
         S::SendingTwitter, S::Exit},
        {S::SendingTwitter, "SendingTwitter", [](CGS_ScoreSend& me) { me.OpenPage(N::Twitter); }, S::SendingTwitterS,
         S::TwitterRetry},
        {S::SendingTwitterS, "SendingTwitterS",
         [](CGS_ScoreSend& me) {
             // Only the file needs updating here: Exit follows, and the next Enter works out
             // twitterSent from the record.
             me.Record("twitter");
             me.GoTo(S::Exit);
         },
         {}, {}},
        {S::TwitterRetry, "TwitterRetry", [](CGS_ScoreSend& me) { me.ShowQuestion("TwitterRetry", false); },
         S::SendingTwitter, S::Exit},
        {S::Exit, "Exit",
         [](CGS_ScoreSend& me) {
             // Leave comes from a timer and not from within the call that led here, which may be
             // the callback of a button that Leave disposes. The guard drops it if the visit has
             // ended by then.
             if (engineUp())
                 eng::engine().timers().performWithDelay(kExitDelayMs, me.visit_.guard([&me] { me.Leave(); }));
         },
         {}, {}},
    };
    // Row uses the state's value as an index, so a row out of place would run another state's
    // action. Exit has to remain the last enumerator for the size check to hold.
    static_assert(std::size(rows) == size_t(S::Exit) + 1 && [] {
        for (size_t i = 0; i < std::size(rows); ++i)
            if (size_t(rows[i].state) != i) return false;
        return true;
    }(), "one row for every state, in the enumeration's order");
    return rows[size_t(s)];
}

std::string CGS_ScoreSend::StateName(PostState s) { return Row(s).name; }

void CGS_ScoreSend::OpenPage(ScoreNetwork network) {
    // A page that cannot be opened counts as a failed post, which leads from SendingFacebook to
    // FacebookRetry and from SendingTwitter to TwitterRetry.
    if (HighScoresManager::PostScore(score, pos, network, *this, true) < 0) return NextState(false);
    showCancelMess = true;
    // Say the page opens at count 7, its retry question makes it 8 and a second page 9: the first
    // page's timer compares 7 with 9 and does nothing, though the state is the same again.
    const unsigned opened = stateChanges_;
    const bool fb = network == ScoreNetwork::Facebook;
    // A page that has reported nothing for a while gets the retry question set up beneath it.
    eng::engine().timers().performWithDelay(kPageTimeoutMs, visit_.guard([this, opened, fb] {
        if (showCancelMess && stateChanges_ == opened) ShowQuestion(fb ? "FacebookRetry" : "TwitterRetry", true);
    }));
}

// The record is read again before the change, so the other network's score is carried over.
void CGS_ScoreSend::Record(const char* network) {
    const Value sent = ReadSentScores();
    sent.set(network, score);
    const std::string name = SentFileName();
    if (!Save(name, sent)) print("Could not write " + name, PrintTypes::error);
}

void CGS_ScoreSend::ShowLoadingPage() {
    ClearLines();
    HideButtons();
    RemoveCloseButton();
    ShowConnecting();
}

// With timeout set, the state is still the sending one and its page is still open; param keeps
// this for the buttons, which must then close the page before moving on.
void CGS_ScoreSend::ShowQuestion(const std::string& key, bool timeout) {
    if (connecting_ && connecting_->sprite) connecting_->sprite->isVisible = false;
    const Lines& text = Question(key);
    if (textSize_ == 0) textSize_ = FittingTextSize();
    for (int i = 0; i < kLines; ++i) {
        if (!lines_[i]) continue;
        lines_[i]->setText(text[i]);
        lines_[i]->setSize(textSize_);
    }
    for (const CButtonPtr& b : {yesButton_, noButton_})
        if (b) b->Show();
    param = timeout;
}

float CGS_ScoreSend::FittingTextSize() {
    // One size for every question, so the screen does not change its type from one to the next.
    std::vector<std::string> all;
    for (const auto& [key, text] : questions()) all.insert(all.end(), text.begin(), text.end());
    // A scale of zero or less counts as 1. The fitted size is multiplied by the same scale before
    // it is given to the text objects.
    const int scale = g_scale > 0 ? g_scale : 1;
    return fitSize(all, g_font, kTextSize, kMaxLineWidth, scale) * float(scale);
}

void CGS_ScoreSend::YesButton() {
    if (param && sendingPage()) {
        // The page is opened afresh: the silent one must not report into a later state.
        ClosePage();
        // Assigned without GoTo, since entering the state would ask its question again. Only its
        // row is wanted: yes from DoesNeedFacebook leads to SendingFacebook, which opens a new
        // page.
        state = state == PostState::SendingFacebook ? PostState::DoesNeedFacebook : PostState::DoesNeedTwitter;
    }
    NextState(true);
}

void CGS_ScoreSend::NoButton() {
    if (param && sendingPage()) {
        ClosePage();
        // The sending state's own row would lead to the retry question just declined. From
        // DoesNeedFacebook a no goes on to DoesNeedTwitter, and from DoesNeedTwitter to Exit.
        state = state == PostState::SendingFacebook ? PostState::DoesNeedFacebook : PostState::DoesNeedTwitter;
    }
    NextState(false);
}

// Closing the page by hand counts as a failed post, so the retry question comes next.
void CGS_ScoreSend::CloseButtonClick() {
    // The header goes first, so a page the outcome opens again keeps its own header.
    RemoveCloseButton();
    if (engineUp()) eng::engine().popups().hide();
    NextState(false);
}

// Reports no outcome, unlike CloseButtonClick; the caller sets the state and moves on itself.
void CGS_ScoreSend::ClosePage() {
    RemoveCloseButton();
    if (engineUp()) eng::engine().popups().hide();
}

void CGS_ScoreSend::CreateCloseButton(ScoreNetwork look) {
    // Clears an earlier header and its strips first, so a second call does not pile new pictures
    // on old ones.
    RemoveCloseButton();
    const bool fb = look == ScoreNetwork::Facebook;
    const std::string normal = LangValue(fb ? "SSendFHeaderDisabled.png" : "SSendTHeaderDisabled.png");
    const std::string pressed = LangValue(fb ? "SSendFHeaderEnabled.png" : "SSendTHeaderEnabled.png");
    closeButton = makeButton(*sg_background, 0, 0, kFolder + normal, kHeaderW, kHeaderH, kFolder + pressed, kHeaderW,
                             kHeaderH, visit_, [this] { CloseButtonClick(); });
    closeButton->SetClicableArea(0, 0, kHeaderW, kHeaderH);
    // The page's backdrop below the header, line by line, on the stage above every group.
    const std::string strip = spritesPath + kFolder + (fb ? "FHeader.png" : "THeader.png");
    closePics.reserve(kStrips);
    for (int i = 1; i <= kStrips; ++i) {
        auto img = newImageRectx2(strip, kHeaderW, 1);
        if (!img) break;  // missing picture: logged once is enough
        placeTopLeft(*img, 0, kStripTop + float(i));
        closePics.push_back(std::move(img));
    }
}

// Also called when there is no header, as on entry, so it has to work with nothing held.
void CGS_ScoreSend::RemoveCloseButton() {
    disposeHeld(closeButton);
    for (auto& img : closePics) removeDisplay(img);
    closePics.clear();
}

void CGS_ScoreSend::HideButtons() {
    for (const CButtonPtr& b : {yesButton_, noButton_})
        if (b) {
            // A finger already on the button must not answer the next question.
            b->isTouched = false;
            b->Hide();
        }
}

// Only the text is emptied; the objects stay in place for the next question.
void CGS_ScoreSend::ClearLines() {
    for (auto& t : lines_)
        if (t) t->setText("");
}

void CGS_ScoreSend::ShowConnecting() {
    if (!connecting_ || !connecting_->sprite) return;
    connecting_->sprite->isVisible = true;
    connecting_->setAnim("Idle");
}

// Gives one entry for each slot, empty where the text object is missing, so positions match the
// lines on screen.
std::vector<std::string> CGS_ScoreSend::shownLines() const {
    std::vector<std::string> out;
    for (const auto& t : lines_) out.push_back(t ? t->text() : "");
    return out;
}

bool CGS_ScoreSend::buttonsShown() const {
    return yesButton_ && noButton_ && yesButton_->isVisible && noButton_->isVisible;
}

bool CGS_ScoreSend::connectingShown() const {
    return connecting_ && connecting_->sprite && connecting_->sprite->isVisible;
}
