/*
 * Shows the catalogue records as a draggable column of pictures and opens a record's address on a
 * tap. Enter starts a refresh and places the records already known; the catalogue's callbacks
 * later add records or replace pictures. Each entry moves between placeholder, decoding, shown and
 * settled, and Update drives this every frame from the distance to the view. Records are numbered
 * from 1, and the number fixes a picture's place in sg_listItem, whose y is the scroll offset.
 * Catalogue callbacks hang on life_ and may arrive after a visit, so they check the current state
 * name before acting.
 */
#include "screens/CGS_MoreGames.h"

#include <string>

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "frame/Pictures.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "online/MoreGamesUploader.h"
#include "screens/CMenuFrame.h"

namespace {

// Without an uploader this yields an empty Value, so callers need no null test of their own.
Value catalogue() { return MGU ? MGU->MoreGamesSettings : Value(); }

}  // namespace

// The groups and the drag list are made once and serve every visit; Enter and Leave only fill and
// empty them. Only the record pictures go into sg_listItem, so the backdrop stays still while the
// list scrolls.
void CGS_MoreGames::init() {
    sg_topBg = eng::display::newGroup(sg_gui.get());
    sg_bottomBg = eng::display::newGroup(sg_background.get());
    sg_listItem = eng::display::newGroup(sg_background.get());
    drag_ = std::make_unique<CDragList>(sg_listItem, kListArea);
    isMoved = false;
    levelsOpen = false;
    if (MainConfig.DebugMode) {
        CCheatMode::addDelegate(this);
        registeredCheats_ = true;
    }
}

// Also called by the destructor, so it may run twice; the flag makes the second call do nothing
// and keeps an unregistered screen from being removed.
void CGS_MoreGames::dispose() {
    if (registeredCheats_) CCheatMode::removeDelegate(this);
    registeredCheats_ = false;
}

// Also lets go of a picture that scrolled far away. Clearing shown is what makes Update ask for it
// again when the record comes back.
void CGS_MoreGames::ShowPlaceholder(int i) {
    Entry& entry = guiLvlList[i];
    removeDisplay(entry.Pic);
    entry.Pic = placeSprite(sg_listItem.get(), "GS_MoreGames/loading.png", kPictureW, kPictureH, kPictureX, Top(i));
    entry.shown = false;
}

void CGS_MoreGames::AskPicture(int i) {
    Entry& entry = guiLvlList[i];
    entry.decoding.reset();
    const Value record = catalogue()[i];
    // The file name came from the server: only a plain picture name of the documents folder.
    const std::string file = record["filename"].isString() ? record["filename"].asString() : "";
    // Settled means there is nothing to decode: no name, a refused name or no file on disk.
    // Without this mark Update would repeat the check, file lookup included, on every frame.
    entry.settled = file.empty() || !MoreGamesUploader::IsSafePictureName(file) ||
                    !eng::engine().files().exists(eng::Base::Documents, file);
    if (entry.settled) return;
    entry.decoding = eng::display::newOutsideImageRect(
        TwinIfPresent(file, eng::Base::Documents), kPictureW, kPictureH,
        life_.guard([this, i](std::shared_ptr<eng::Image> pic) { PictureReady(i, std::move(pic)); }));
}

// The entry may be gone if the list was emptied while decoding. A null picture settles the entry,
// so the placeholder stays and a broken file is not decoded again each frame.
void CGS_MoreGames::PictureReady(int i, std::shared_ptr<eng::Image> pic) {
    auto it = guiLvlList.find(i);
    if (it == guiLvlList.end()) return;
    Entry& entry = it->second;
    entry.decoding.reset();
    if (!pic) {
        entry.settled = true;
        return;
    }
    sg_listItem->insert(pic);
    placeTopLeft(*pic, kPictureX, Top(i));
    removeDisplay(entry.Pic);
    entry.Pic = std::move(pic);
    entry.shown = true;
}

// A fresh download asks again even when a picture is shown, since the file behind it may have
// changed. Far records only lose their settled mark here, and Update asks once they come near.
void CGS_MoreGames::Place(int i, bool fresh) {
    if (!sg_listItem || !catalogue()[i].isTable()) return;
    Entry& entry = guiLvlList[i];
    if (!entry.Pic) ShowPlaceholder(i);
    if (fresh) entry.settled = false;
    if (Near(i) && (fresh || (!entry.shown && !entry.decoding && !entry.settled))) AskPicture(i);
}

// With the list at its top offset of 40, picture i begins at 105 * i - 10 and the lower bound is
// 256 + 320 = 576, so records 1 to 5 are near and record 6, at 620, is not.
bool CGS_MoreGames::Near(int i) const {
    const float centre = listOffset() + kPitch * float(i);
    return centre + kPictureH / 2 >= kListArea.y1 - kNearMargin && centre - kPictureH / 2 <= kListArea.y2 + kNearMargin;
}

void CGS_MoreGames::Update(double) {
    for (auto& [i, entry] : guiLvlList) {
        if (Near(i)) {
            if (!entry.shown && !entry.decoding && !entry.settled) AskPicture(i);
        } else {
            // Drops a decode still under way as well as a finished picture. ShowPlaceholder looks
            // up a key that already exists, so the map does not change during this loop.
            entry.decoding.reset();
            if (entry.shown) ShowPlaceholder(i);
        }
    }
}

// Tests the state name because a download can finish after the player has left; entries made then
// would fill a list nobody sees.
void CGS_MoreGames::NewPictureLoaded(int i) {
    if (!gsMgr || gsMgr->GetCurrentStateName() != "MoreGames") return;
    Place(i, true);
}

void CGS_MoreGames::NewDataLoaded(bool) {
    if (!gsMgr || gsMgr->GetCurrentStateName() != "MoreGames") return;
    const int n = int(catalogue().length());
    for (int i = 1; i <= n; ++i) Place(i, false);
}

void CGS_MoreGames::Enter(const Value&) {
    visit_.reset();
    frame_.show(*sg_bottomBg, *sg_topBg, "GS_MoreGames/more-games.png", "GS_Info/down.png", visit_,
                [this] { BackPressed(); });

    // Starts from an empty list even if Enter runs again without a Leave.
    removeEntries();
    if (MGU)
        MGU->UploadData(life_.guard([this](bool notEmpty) { NewDataLoaded(notEmpty); }),
                        life_.guard([this](int i) { NewPictureLoaded(i); }));

    // The limits are those of the records known now; records a refresh appends lie below.
    const float n = float(catalogue().length());
    // The lower limit brings the last record to the bottom of the view: with 10 records the offset
    // is -840, so record 10 is centred at 1050 - 840 = 210 and spans 160 to 260.
    drag_->SetLimits(kUpLimit, -(n - 2) * kPitch);
    drag_->Reset(kUpLimit);

    MainSettings.set("MoreGamesWasSeen", true);
    // A failed write is only logged; the flag still holds in memory, so the menu's badge stays off
    // for this run.
    if (!Save(kMainSettingsFile, MainSettings)) print("Could not write MainSettings.cfg", PrintTypes::error);

    // Places the known records without waiting for the refresh. It takes effect only if the
    // manager already names this screen as current while Enter runs.
    NewDataLoaded(true);
}

void CGS_MoreGames::removeEntries() {
    for (auto& [i, entry] : guiLvlList) removeDisplay(entry.Pic);
    guiLvlList.clear();
}

void CGS_MoreGames::Leave() {
    visit_.reset();
    frame_.remove();
    removeEntries();
}

// With the offset at 40, record 2 is centred at 250 and answers from y 200 to 300. The 5-point
// gaps between pictures belong to no record.
bool CGS_MoreGames::InBand(int i, float x, float y) const {
    const float centre = listOffset() + kPitch * float(i);
    return TouchInRect(x, y, {kListArea.x1, centre - kPictureH / 2, kListArea.x2, centre + kPictureH / 2});
}

void CGS_MoreGames::onTouch(const eng::TouchEvent& e) {
    frame_.onTouch(e);
    drag_->onTouch(e);
}

void CGS_MoreGames::onMove(const eng::TouchEvent& e) {
    drag_->onMove(e);
    isMoved = drag_->isMoved();
}

void CGS_MoreGames::onEnded(const eng::TouchEvent& e) {
    frame_.onEnded(e);
    isMoved = false;
    // The drag list tells a tap from the end of a drag, so letting go after scrolling opens
    // nothing.
    if (drag_->onEnded(e) != CDragList::Release::Tap) return;
    if (!eng::Engine::exists()) return;
    const Value list = catalogue();
    const int n = int(list.length());
    // The bands do not overlap, so one tap opens at most one address. A record without a text
    // address is passed over.
    for (int i = 1; i <= n; ++i) {
        if (!InBand(i, e.x, e.y)) continue;
        const Value url = list[i]["url"];
        if (!url.isString()) continue;
        // The address comes from the catalogue server: the opener takes web pages only.
        if (!eng::engine().openURL(url.asString()))
            print("Not opening the catalogue address " + url.asString(), PrintTypes::warning);
    }
}

void CGS_MoreGames::BackPressed() {
    if (gsMgr) gsMgr->SetState("MainMenu");
}
