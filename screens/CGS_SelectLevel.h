#pragma once
// The level list: a row per level with its icon, word picture, number and stars; the first
// level is always open and every won level opens the next. The list scrolls by dragging; a
// tap on an open row starts that level through the loading state.
#include <map>
#include <memory>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/CCheatMode.h"
#include "frame/CGameState.h"
#include "frame/COutlinedText.h"
#include "frame/Value.h"
#include "screens/CDragList.h"
#include "screens/CMenuFrame.h"

class CGS_SelectLevel : public CGameState, public CCheatDelegate {
public:
    struct Row {
        std::shared_ptr<eng::Image> LvlIcon, LvlText, Stars, Lock;  // Lock: a locked row's padlock
        std::shared_ptr<eng::Text> LvlNum;
        std::shared_ptr<COutlinedText> Number;  // LvlNum with its outline
        bool enabled = false;
    };

    // Measures of the list, in points.
    static constexpr float kRowPitch = 50;
    static constexpr float kListTop = 68;                       // the offset at the upper limit
    static constexpr TouchRect kListArea{100, 51, 362, 280};
    static constexpr float kVisibleRows = 4;                    // rows below the top frame at the lower limit
    // The word picture's lettering, as the asset generator letters it: the game font at this
    // size, its cap height (0.74 of the size) centred in the picture, from 0.08 of the size in.
    static constexpr float kWordLetterSize = 22;
    static constexpr float kWordBaselineDY = 23 + 46 / 2 + 0.37f * kWordLetterSize;  // below the row's top
    static constexpr float kWordLetterInset = 0.08f * kWordLetterSize;

    // The debug menu must never keep a screen that is gone.
    ~CGS_SelectLevel() override { dispose(); }

    void init() override;
    void dispose() override;
    void Enter(const Value& params) override;
    void Leave() override;
    void onTouch(const eng::TouchEvent& e) override;
    void onMove(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;

    // The debug menu's open-levels switch; shows at the next entry.
    void openLevels(bool on) override { levelsOpen = on; }
    void BackPressed();

    // The open row, in level order, whose tap band holds the screen point; 0 when none.
    int OpenRowAt(float x, float y) const;
    // The open (or locked) row, in level order, whose tap band holds the point; 0 when none.
    int RowAt(float x, float y, bool open) const;
    // Whether the screen point lies in row i's tap band (bounds included).
    bool InRowBand(int i, float x, float y) const;
    // The row the highlight shows; 0 when it is hidden.
    int highlightedRow() const { return highlighted_; }

    // The list offset at entry with levels 1 to highestOpen open out of `levels`.
    static float StartOffset(int highestOpen, int levels);

    const CDragList& dragList() const { return *drag_; }
    const std::map<int, Row>& rows() const { return guiLvlList; }
    float listOffset() const;

    Value levelsData;
    bool levelsOpen = false;

private:
    void removeRows();
    // The answer to a tap on locked row i: the click of the buttons and a shake of its padlock.
    void ShakeLock(int i);
    // Level lvl's number, in the row whose top is at rowTop, after the word and on its baseline.
    std::shared_ptr<COutlinedText> NewNumber(int lvl, float rowTop, bool open);

    eng::GroupPtr sg_topBg, sg_bottomBg, sg_listItem, sg_selection;
    std::unique_ptr<CDragList> drag_;
    std::map<int, Row> guiLvlList;
    std::shared_ptr<eng::Image> selection;
    CMenuFrame frame_;
    int highlighted_ = 0;
    bool registeredCheats_ = false;
    eng::Lifetime visit_;
};
