#include "screens/CGS_TotalScore.h"

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"
#include "frame/Settings.h"
#include "frame/TextFit.h"
#include "online/HighScoresManager.h"
#include "screens/CMenuFrame.h"
#include "screens/LevelScore.h"
#include "screens/MenuQuestion.h"
#include "screens/SumLevels.h"

namespace {

const std::string kFolder = "GS_TotalScore2/";
const std::string kMenuFolder = "GS_MainMenu2/";

constexpr eng::Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
constexpr eng::Color kTextColor = rgb(61, 40, 22);
constexpr eng::Color kLevelsColor = rgb(82, 169, 5);
constexpr eng::Color kTotalColor = rgb(195, 52, 8);

std::string count(const Value& sums, const char* item) { return numberToString(sums[item]["count"].asNumber()); }

}  // namespace

void CGS_TotalScore::Enter(const Value&) {
    visit_.reset();
    disposeHeld(popup);
    pos = Value();

    // 1. The sums and the total; the total uses the stored-score rule of every screen.
    sumLevels = SumLevels(levelsDetailed);
    enemiesTotal = sumLevels["Worms"]["count"].asNumber() + sumLevels["Flies"]["count"].asNumber();
    score = StoredScoresSum(levelsDetailed);

    // 2. The server hears of a total worth ranking; its answer changes nothing here.
    if (score > 0 && eng::Engine::exists()) HighScoresManager::getPosition(score, *this, true);

    // 3. Pictures, by their top-left corners.
    for (auto& img : placeMenuPaper(sg_background.get()))
        if (img) pictures_.push_back(std::move(img));
    addPicture(kFolder + "High-score.png", 55, 0, 370, 92);
    addPicture(kFolder + "reset-all-data.png", 100, 275, 84, 16);
    addPicture(kFolder + "share.png", 270, 275, 40, 16);
    addPicture(kFolder + "Levels-completed.png", 150, 230, 155, 28);
    addPicture(kMenuFolder + "line.png", 60, 115, 360, 2);
    addPicture(kFolder + "total-score.png", 110, 90, 122, 25);
    addPicture(kFolder + "banana-apple.png", 120, 120, 31, 34);
    addPicture(kFolder + "clock.png", 245, 128, 26, 26);
    addPicture(kFolder + "fly-worm.png", 120, 170, 34, 28);
    addPicture(kFolder + "miss.png", 245, 170, 23, 23);

    // 4. Back and reset lie above the screen's group; the share buttons in it.
    using menu::kTags, menu::kTagW, menu::kTagH, menu::kTagPressedW, menu::kTagPressedH;
    btnBack_ = makeButton(*sg_def, 420, 0, kTags + "back.png", kTagW, kTagH, kTags + "back_press.png", kTagPressedW,
                          kTagPressedH, visit_, [this] { BackPressed(); });
    btnReset_ = makeButton(*sg_def, 200, 275, kFolder + "reset.png", 26, 24, kFolder + "reset down.png", 23, 22,
                           visit_, [this] { NewGamePressed(); });
    btnFacebook_ = makeButton(*sg_background, 325, 275, kFolder + "face-b.png", 26, 24, kFolder + "face-b.png", 26,
                              24, visit_, [this] { facebookPressed(); });
    btnTwitter_ = makeButton(*sg_background, 357, 275, kFolder + "tweet-b.png", 26, 24, kFolder + "tweet-b.png",
                             26, 24, visit_, [this] { twitterPressed(); });

    // 5. The figures, each kept inside its column: the left ones end before the icons of
    // the right column, the others at the paper's edge.
    constexpr float kLeftColumnW = 240 - 165;
    addText(count(sumLevels, "levels"), 320, 224, 34, kLevelsColor, menu::kPaperRight - 320);
    addText(numberToString(score), 240, 85, 34, kTotalColor, menu::kPaperRight - 240);
    addText("x " + count(sumLevels, "Fruits"), 165, 120, 36, kTextColor, kLeftColumnW);
    addText(numberToString(sumLevels["Time"]["scores"].asNumber()) + " pts", 280, 120, 36, kTextColor,
            menu::kPaperRight - 280);
    addText("x " + numberToString(enemiesTotal), 165, 160, 36, kTextColor, kLeftColumnW);
    addText("x " + count(sumLevels, "MissedTouch"), 280, 160, 36, kTextColor, menu::kPaperRight - 280);
}

void CGS_TotalScore::addPicture(const std::string& file, float x, float y, float w, float h) {
    if (auto img = placeSprite(sg_background.get(), file, w, h, x, y)) pictures_.push_back(std::move(img));
}

void CGS_TotalScore::addText(const std::string& text, float x, float y, float size, const eng::Color& color,
                             float maxWidth) {
    auto t = NewTextWScale(text, x, y, g_font, size);
    if (!t) return;
    t->setTextColor(color);
    // Long totals of many levels shrink, on the middle of their line, rather than run into
    // their neighbours.
    shrinkToWidth(*t, size, maxWidth, FitLine::Middle);
    // Inserting keeps the text where it is: already top-left at (x, y).
    sg_background->insert(t);
    pictures_.push_back(std::move(t));
}

void CGS_TotalScore::Leave() {
    visit_.reset();
    disposeHeld(popup);
    for (auto& obj : pictures_) removeDisplay(obj);
    pictures_.clear();
    for (CButtonPtr* b : {&btnBack_, &btnReset_, &btnFacebook_, &btnTwitter_}) disposeHeld(*b);
}

void CGS_TotalScore::onTouch(const eng::TouchEvent& e) {
    if (popup) {
        // Keep the popup alive through its own dispatch: its answer may close it.
        auto open = popup;
        open->onTouch(e);
        return;
    }
    for (const CButtonPtr& b : {btnBack_, btnReset_, btnFacebook_, btnTwitter_})
        if (b) b->onTouch(e);
}

void CGS_TotalScore::onEnded(const eng::TouchEvent& e) {
    if (popup) {
        auto open = popup;
        open->onEnded(e);
        return;
    }
    // The copies keep each button alive through its own callback.
    for (const CButtonPtr& b : {btnBack_, btnReset_, btnFacebook_, btnTwitter_})
        if (b) b->onEnded(e);
}


void CGS_TotalScore::requestState(const char* name, const Value& params) {
    if (gsMgr) gsMgr->SetState(name, params);
}

void CGS_TotalScore::positionFound(bool) {}

void CGS_TotalScore::BackPressed() { requestState("MainMenu"); }

void CGS_TotalScore::NewGamePressed() {
    if (!levelsDetailed[1]["Passed"].asBool(false)) {
        requestState("SelectLevel");
        return;
    }
    disposeHeld(popup);
    popup = NewMenuQuestion(ResetQuestion(), visit_, [this](const Value& v) { ResetLevelsPopup(v); });
}

void CGS_TotalScore::ResetLevelsPopup(const Value& answer) {
    disposeHeld(popup);
    if (!(answer.isBool() && answer.asBool())) return;
    ResetAllLevels();
    requestState("SelectLevel");
}

void CGS_TotalScore::ContinuePressed() { requestState("SelectLevel"); }

void CGS_TotalScore::twitterPressed() {
    requestState("ScoreSend", Value::table({{"facebook", false}, {"twitter", true}}));
}

void CGS_TotalScore::facebookPressed() {
    requestState("ScoreSend", Value::table({{"facebook", true}, {"twitter", false}}));
}
