#pragma once
// The list of the maker's other games: one picture per catalogue record in a column that
// scrolls like the level list; a tap on a picture opens the record's address outside the
// game. Entering asks the catalogue for a refresh and marks its news as seen.
#include <map>
#include <memory>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/CCheatMode.h"
#include "frame/CGameState.h"
#include "frame/Value.h"
#include "screens/CDragList.h"
#include "screens/CMenuFrame.h"

class CGS_MoreGames : public CGameState, public CCheatDelegate {
public:
    struct Entry {
        std::shared_ptr<eng::Image> Pic;
    };

    // Measures of the list, in points.
    static constexpr float kPitch = 105;                 // a picture of 100 and a gap of 5
    static constexpr float kPictureW = 262, kPictureH = 100;
    static constexpr float kPictureX = 100;
    static constexpr float kUpLimit = 40;
    static constexpr TouchRect kListArea{100, 51, 362, 256};

    // The debug menu must never keep a screen that is gone.
    ~CGS_MoreGames() override { dispose(); }

    void init() override;
    void dispose() override;
    // The catalogue's callbacks; they act only while this screen is current.
    void NewPictureLoaded(int i);
    void NewDataLoaded(bool notEmpty);
    void Enter(const Value& params) override;
    void Leave() override;
    void onTouch(const eng::TouchEvent& e) override;
    void onMove(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;
    void openLevels(bool on) override { levelsOpen = on; }
    void BackPressed();

    // Whether the screen point lies in record i's tap band (bounds included).
    bool InBand(int i, float x, float y) const;
    float listOffset() const { return sg_listItem ? sg_listItem->y : 0; }
    const CDragList& dragList() const { return *drag_; }
    const std::map<int, Entry>& entries() const { return guiLvlList; }

    bool levelsOpen = false;
    bool isMoved = false;

private:
    // Shows record i's picture, or the placeholder when it cannot be loaded and
    // `placeholder` allows; answers whether it changed what the record shows.
    bool Place(int i, bool placeholder);
    void removeEntries();

    eng::GroupPtr sg_topBg, sg_bottomBg, sg_listItem;
    std::unique_ptr<CDragList> drag_;
    std::map<int, Entry> guiLvlList;
    CMenuFrame frame_;
    bool registeredCheats_ = false;
    eng::Lifetime visit_;
    // The catalogue keeps the callbacks after a visit; they must not outlive the screen.
    eng::Lifetime life_;
};
