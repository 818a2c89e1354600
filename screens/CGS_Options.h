#pragma once
// The options screen: sound, music, the hard setting, sharing to each social network and the
// picture resolution, plus the reset of all progress. Every switch changes MainSettings at
// once, and the file is saved however the screen is left; the back button also offers to
// restart when the resolution chosen differs from the one in use, since the picture scale
// is chosen only at start-up.
#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/CCheckBox.h"
#include "frame/CGameState.h"
#include "frame/CYesNoPopup.h"
#include "frame/Value.h"
#include "screens/MenuQuestion.h"

class CGS_Options : public CGameState {
public:
    void Enter(const Value& params) override;
    void Leave() override;
    void onTouch(const eng::TouchEvent& e) override;
    void onEnded(const eng::TouchEvent& e) override;

    // Dialog answers: true for yes.
    void ResetLevelsPopup(const Value& answer);
    void RestartApp(const Value& answer);

    void ResetPressed();
    void BackPressed();
    void fakePressed() {}
    // The reset question in its second look; nothing in the game calls it.
    void NewGamePressed();

    // Check-box callbacks with the box's new state (true when the press checked it).
    void cBoxSound_on_Pressed(bool state);
    void cBoxSound_off_Pressed(bool state);
    void cBoxMusic_on_Pressed(bool state);
    void cBoxMusic_off_Pressed(bool state);
    void cBoxHardcor_on_Pressed(bool state);
    void cBoxHardcor_off_Pressed(bool state);
    void TwitterPressed(bool state);
    void FaceBookPressed(bool state);
    // The low box (scale 1) and the high box (scale 2).
    void cBoxResolution_on_Pressed(bool state);
    void cBoxResolution_off_Pressed(bool state);

    // The picture scale in use at entry.
    int resFirstValue = 1;
    CCheckBoxPtr cBoxSound_on, cBoxSound_off, cBoxMusic_on, cBoxMusic_off, cBoxHardcor_on, cBoxHardcor_off,
        cBoxResolution_on, cBoxResolution_off, cBox_twit, cBox_fb;
    CButtonPtr btnBack, btnReset;
    // The reset or the restart question while one is open; it alone gets the touches then.
    CYesNoPopupPtr popup;

private:
    using BoxCallback = void (CGS_Options::*)(bool);
    CCheckBoxPtr newBox(float x, float y, float w, float h, const char* checkedLook, const char* uncheckedLook,
                        bool checked, bool radio, BoxCallback onChange);
    void addPicture(const std::string& file, float x, float y, float w, float h);
    // The rows of switches: sound, music and the hard setting as on/off pairs, the two
    // sharing toggles, the resolution pair.
    void makeSwitchPairs();
    void makeSharingRow(float y);
    void makeResolutionRow(float y, bool high);
    void openQuestion(const MenuQuestion& q, void (CGS_Options::*answer)(const Value&));
    void requestMainMenu();
    // Boxes and buttons in the order the touches reach them.
    std::vector<CButtonPtr> touchOrder() const;
    // Every switch marks the settings changed; they are saved when the screen is left.
    void settingChanged();
    void saveSettings();

    std::vector<std::shared_ptr<eng::Image>> pictures_;
    bool unsaved_ = false;
    eng::Lifetime visit_;
};
