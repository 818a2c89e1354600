#pragma once
// The level's weapons: a column of buttons at the right edge with the charges left (kept in
// "WeaponSettings.cfg"), the armed weapon that the next free tap uses, the shield's time bar
// and the placed bombs. The thumb strike widens the tap into a piercing circle, the bomb is
// placed where the tap lands, the shield blocks damage for five seconds at once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/Value.h"
#include "gameplay/IWeaponManager.h"

class CBomb;
class CCountBadge;
class CGameLevel;

class CWeaponManager : public IWeaponManager {
public:
    static constexpr const char* kFile = "WeaponSettings.cfg";
    static constexpr float kGuiX = 430, kGuiY = 50;
    static constexpr float kButtonSize = 50;
    // Videos give one charge at a time, so no player reaches this; a larger stored count (a
    // damaged or edited file) is held to it rather than lost. Six figures still fit a badge.
    static constexpr int kMaxCharges = 999999;
    static constexpr float kThumbRadius = 100;
    static constexpr double kShieldMs = 5000;
    static constexpr float kBarX = 24, kBarY = 48, kBarWidth = 28;

    explicit CWeaponManager(CGameLevel& level);
    ~CWeaponManager() override;
    CWeaponManager(const CWeaponManager&) = delete;
    CWeaponManager& operator=(const CWeaponManager&) = delete;

    void Update(double dt) override;
    bool onTouch(const eng::TouchEvent& touch, TapEvent& e) override;
    void onEnded(const eng::TouchEvent& touch) override;
    void ActivateWeapon(const std::string& name) override;
    void DecreaseCount(const std::string& name);
    void refreshButtons() override;
    void Pause() override {}
    void Resume() override {}
    void dispose() override;

    // Charges left of a weapon: its `count` as a whole number, 0 when absent or below 0.
    int charges(const std::string& name) const;
    // The weapons table of the file; the defaults (saved) when it is missing or outdated.
    static Value LoadSettings();

    Value weaponsDesc;
    std::string activeWeapon;  // "BigThumb", "Bomb" or empty
    std::map<std::string, CButtonPtr> buttons;
    std::map<std::string, std::shared_ptr<eng::Text>> labels;  // the count texts, on their badges
    std::vector<std::shared_ptr<CBomb>> bombs;
    eng::GroupPtr gui;
    eng::GroupPtr pb;  // the shield bar
    std::shared_ptr<eng::Image> pbHole, pbFill, pbLeft, pbRight;
    CGameLevel* GameLevel = nullptr;

private:
    void makeShieldBar();
    void makeButtons();
    void removeButtons();
    void showArmedLook();
    std::string picture(const std::string& name, const char* suffix) const;
    std::map<std::string, std::unique_ptr<CCountBadge>> badges_;
    bool disposed_ = false;
    eng::Lifetime life_;
};
