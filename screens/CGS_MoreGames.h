#pragma once
// The list of the maker's other games: one picture per catalogue record in a column that
// scrolls like the level list; a tap on a picture opens the record's address outside the
// game. Entering asks the catalogue for a refresh and marks its news as seen. The pictures
// came from a server: each is decoded away from the frame loop (the placeholder shows
// meanwhile) and only while its record is near the view, so a long list holds a few.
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
        bool shown = false;              // Pic is the record's picture, not the placeholder
        std::shared_ptr<void> decoding;  // the picture on its way
        bool settled = false;            // missing or refused: asked again after a new download
    };

    // Measures of the list, in points.
    static constexpr float kPitch = 105;                 // a picture of 100 and a gap of 5
    static constexpr float kPictureW = 262, kPictureH = 100;
    static constexpr float kPictureX = 100;
    static constexpr float kUpLimit = 40;
    static constexpr TouchRect kListArea{100, 51, 362, 256};
    // How far past the list area a record's picture is kept: a screen each way.
    static constexpr float kNearMargin = 320;

    // The debug menu must never keep a screen that is gone.
    ~CGS_MoreGames() override { dispose(); }

    void init() override;
    void dispose() override;
    // The catalogue's callbacks; they act only while this screen is current.
    void NewPictureLoaded(int i);
    void NewDataLoaded(bool notEmpty);
    void Enter(const Value& params) override;
    void Leave() override;
    // Asks for the pictures of the records that came near the view, lets go of the others.
    void Update(double dt) override;
    void onTouch(const eng::TouchEvent& e) override;
    void onMove(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;
    void openLevels(bool on) override { levelsOpen = on; }
    void BackPressed();

    // Whether the screen point lies in record i's tap band (bounds included).
    bool InBand(int i, float x, float y) const;
    // Whether record i's picture lies within kNearMargin of the list area, on the screen.
    bool Near(int i) const;
    float listOffset() const { return sg_listItem ? sg_listItem->y : 0; }
    const CDragList& dragList() const { return *drag_; }
    const std::map<int, Entry>& entries() const { return guiLvlList; }

    bool levelsOpen = false;
    bool isMoved = false;

private:
    // Record i shows the placeholder until its picture comes, which is asked for when it is
    // near the view (again with `fresh`: a new download).
    void Place(int i, bool fresh);
    void ShowPlaceholder(int i);
    void AskPicture(int i);
    void PictureReady(int i, std::shared_ptr<eng::Image> pic);
    float Top(int i) const { return kPitch * float(i) - kPictureH / 2; }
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
