#include "screens/CGS_SelectLevel.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/CAudioManager.h"
#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Pictures.h"
#include "frame/SoundData.h"
#include "gameplay/LevelData.h"
#include "screens/CMenuFrame.h"
#include "screens/LevelScore.h"

namespace {

constexpr eng::Color kOpenNumber{255 / 255.f, 42 / 255.f, 0, 1};
constexpr eng::Color kClosedNumber{61 / 255.f, 40 / 255.f, 22 / 255.f, 1};
constexpr eng::Color kNumberOutline{0.243f, 0.153f, 0.137f, 1};  // the lettering's outline colour
constexpr float kNumberOutlineWidth = 1.2f;

// The bottom frame a little lower than the other list screens', which leaves the last row
// whole at the lower limit.
constexpr float kBottomFrameY = 282;

// Row layout, relative to the row's top.
constexpr float kIconX = 90, kIconDY = 18, kIconSize = 55;
constexpr float kWordX = 140, kWordDY = 23, kWordW = 66, kWordH = 46;
constexpr float kStarsX = 220, kStarsDY = 12.5f, kStarsW = 169, kStarsH = 71;
constexpr float kSelectionX = 85, kSelectionW = 297, kSelectionH = 54, kSelectionDY = -5;
// A locked level's padlock, over the middle of its icon.
constexpr float kLockW = 26, kLockH = 30, kLockX = kIconX + (kIconSize - kLockW) / 2;
constexpr float kLockDY = kIconDY + (kIconSize - kLockH) / 2 + 3;
// A tap on a locked level shakes its padlock: offsets in points, one every kShakeStepMs.
constexpr float kShake[] = {3, -3, 2.5f, -2, 1, 0};
constexpr double kShakeStepMs = 45;

// Step k of a padlock's shake, then the next; a lock removed with the visit stops its tween
// by itself.
void ShakeStep(const std::weak_ptr<eng::Image>& lock, float home, size_t k) {
    auto l = lock.lock();
    if (!l || k >= std::size(kShake)) return;
    eng::TweenParams p;
    p.x = home + kShake[k];
    p.time = kShakeStepMs;
    p.transition = eng::easing::inOutQuad;
    p.onComplete = [lock, home, k] { ShakeStep(lock, home, k + 1); };
    eng::engine().tweens().to(l, std::move(p));
}

}  // namespace

void CGS_SelectLevel::init() {
    levelsData = getLevelData();
    sg_topBg = eng::display::newGroup(sg_gui.get());
    sg_bottomBg = eng::display::newGroup(sg_background.get());
    sg_listItem = eng::display::newGroup(sg_background.get());
    sg_selection = eng::display::newGroup(sg_listItem.get());
    drag_ = std::make_unique<CDragList>(sg_listItem, kListArea);
    levelsOpen = false;
    if (MainConfig.DebugMode) {
        CCheatMode::addDelegate(this);
        registeredCheats_ = true;
    }
}

void CGS_SelectLevel::dispose() {
    if (registeredCheats_) CCheatMode::removeDelegate(this);
    registeredCheats_ = false;
}

float CGS_SelectLevel::listOffset() const { return sg_listItem ? sg_listItem->y : 0; }

void CGS_SelectLevel::Enter(const Value&) {
    visit_.reset();
    highlighted_ = 0;
    frame_.show(*sg_bottomBg, *sg_topBg, "GS_SelectLevel/top.png", "GS_SelectLevel/down.png", visit_,
                [this] { BackPressed(); }, kBottomFrameY);

    drag_->Reset(0);
    const int n = int(levelsData.length());
    int highestOpen = 1;
    for (int i = 1; i <= n; ++i) {
        const Value level = levelsData[i];
        const float t = kRowPitch * float(i - 1);
        const Value record = levelsDetailed[i];
        Row row;
        row.enabled = i == 1 || levelsDetailed[i - 1].isTable() || levelsOpen;
        const bool passed = record["Passed"].asBool(false);
        const std::string bg = level["bg"].asString();
        const std::string icon = "LvlBackgrounds/Icons/" + bg + (row.enabled ? "_Active.png" : "_NotActive.png");
        row.LvlIcon = placeSprite(sg_listItem.get(), icon, kIconSize, kIconSize, kIconX, t + kIconDY);
        const std::string word =
            LangValue(row.enabled ? "GS_SelectLevel/levelEnabled.png" : "GS_SelectLevel/levelDisabled.png");
        row.LvlText = placeSprite(sg_listItem.get(), word, kWordW, kWordH, kWordX, t + kWordDY);
        row.Number = NewNumber(i, t, row.enabled);
        row.LvlNum = row.Number->text();
        if (!row.enabled)
            row.Lock = placeSprite(sg_listItem.get(), "GS_SelectLevel/lock.png", kLockW, kLockH, kLockX, t + kLockDY);
        const int stars = row.enabled && passed ? LevelStars(level["endScores"].asNumber(), record) : 0;
        row.Stars = placeSprite(sg_listItem.get(), "GS_SelectLevel/Stars_" + std::to_string(stars) + ".png", kStarsW,
                                kStarsH, kStarsX, t + kStarsDY);
        if (row.enabled) highestOpen = i;
        guiLvlList[i] = std::move(row);
    }

    selection =
        placeSprite(sg_selection.get(), "GS_SelectLevel/selection.png", kSelectionW, kSelectionH, kSelectionX, 0);
    if (selection) selection->isVisible = false;

    drag_->SetLimits(kListTop, kListTop - kRowPitch * float(n) + kRowPitch * kVisibleRows);
    drag_->Reset(StartOffset(highestOpen, n));
}

std::shared_ptr<COutlinedText> CGS_SelectLevel::NewNumber(int lvl, float rowTop, bool open) {
    // An open level's number is outlined as the word is; a locked one's dark brown needs none.
    auto n = std::make_shared<COutlinedText>(*sg_listItem, std::to_string(lvl), g_font, kWordLetterSize,
                                             open ? kOpenNumber : kClosedNumber, kNumberOutline,
                                             open ? kNumberOutlineWidth : 0);
    // It follows the word as the text manager's "Level " would, on the word's baseline.
    const eng::Text word(LangValue("Level"), g_font, kWordLetterSize);
    const eng::Text& t = *n->text();
    n->place(kWordX + kWordLetterInset + word.measuredWidth(), rowTop + kWordBaselineDY - t.baseline() * t.yScale);
    return n;
}

float CGS_SelectLevel::StartOffset(int highestOpen, int levels) {
    // Every list position but the top shows the lower part of a row under the top frame, the
    // rows being taller than their pitch: while the highest open level shows among the rows
    // at the top, the list stays there.
    if (highestOpen <= int(kVisibleRows)) return kListTop;
    // Else the highest open level is the top visible row, unless that scrolls past the lower
    // limit.
    const float lower = std::min(kListTop, kListTop - kRowPitch * float(levels) + kRowPitch * kVisibleRows);
    return std::max(kListTop - kRowPitch * float(highestOpen - 1), lower);
}

void CGS_SelectLevel::removeRows() {
    for (auto& [i, row] : guiLvlList) {
        removeDisplay(row.LvlIcon);
        removeDisplay(row.LvlText);
        if (row.Number) row.Number->remove();
        row.Number.reset();
        row.LvlNum.reset();
        removeDisplay(row.Stars);
        removeDisplay(row.Lock);
    }
    guiLvlList.clear();
}

void CGS_SelectLevel::Leave() {
    visit_.reset();
    frame_.remove();
    removeDisplay(selection);
    removeRows();
    highlighted_ = 0;
}

bool CGS_SelectLevel::InRowBand(int i, float x, float y) const {
    const float centre = listOffset() + kRowPitch * float(i);
    return TouchInRect(x, y, {kListArea.x1, centre - kRowPitch / 2, kListArea.x2, centre + kRowPitch / 2});
}

int CGS_SelectLevel::OpenRowAt(float x, float y) const { return RowAt(x, y, true); }

int CGS_SelectLevel::RowAt(float x, float y, bool open) const {
    for (const auto& [i, row] : guiLvlList)
        if (row.enabled == open && InRowBand(i, x, y)) return i;
    return 0;
}

void CGS_SelectLevel::ShakeLock(int i) {
    auto it = guiLvlList.find(i);
    if (it == guiLvlList.end() || !it->second.Lock) return;
    if (g_AudioManager) g_AudioManager->playSound(SoundData["MenuClick"]);
    std::shared_ptr<eng::Image> lock = it->second.Lock;
    eng::engine().tweens().cancelAll(lock.get());
    lock->x = kLockX;  // its top-left corner, its reference point
    ShakeStep(lock, kLockX, 0);
}

void CGS_SelectLevel::onTouch(const eng::TouchEvent& e) {
    frame_.onTouch(e);
    if (!drag_->onTouch(e)) return;
    highlighted_ = OpenRowAt(e.x, e.y);
    if (highlighted_ && selection) {
        selection->y = kRowPitch * float(highlighted_) + kSelectionDY - kSelectionH / 2;
        selection->isVisible = true;
    }
}

void CGS_SelectLevel::onMove(const eng::TouchEvent& e) { drag_->onMove(e); }

void CGS_SelectLevel::onEnded(const eng::TouchEvent& e) {
    frame_.onEnded(e);
    if (selection) selection->isVisible = false;
    const int shown = highlighted_;
    highlighted_ = 0;
    if (drag_->onEnded(e) != CDragList::Release::Tap) return;
    // One level per tap: the highlighted row when the release is still on it (a release on
    // the border of two bands lies on both), else the open row under the release.
    const int lvl = shown && InRowBand(shown, e.x, e.y) ? shown : OpenRowAt(e.x, e.y);
    if (lvl && gsMgr) gsMgr->SetState("Loading", Value::table({{"lvl", lvl}}));
    // A locked level answers with the buttons' click and a shake of its padlock.
    else if (!lvl) ShakeLock(RowAt(e.x, e.y, false));
}

void CGS_SelectLevel::BackPressed() {
    if (gsMgr) gsMgr->SetState("MainMenu");
}
