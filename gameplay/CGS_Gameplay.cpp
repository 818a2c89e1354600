/*
 * Turns the entry parameters into a level number and keeps at most one CGameLevel alive. init must
 * load the level table before Enter reads its length. Enter settles currentLevel and SetLevel
 * replaces the old level with a new one, while frames and touches are passed on just as long as a
 * level exists.
 */
#include "gameplay/CGS_Gameplay.h"

#include <algorithm>

#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/IWeaponManager.h"
#include "gameplay/LevelData.h"

CGS_Gameplay::CGS_Gameplay() = default;
CGS_Gameplay::~CGS_Gameplay() { DeleteLevel(); }

void CGS_Gameplay::init() {
    levels = getLevelData();
    currentLevel = 1;
}

void CGS_Gameplay::dispose() { DeleteLevel(); }

void CGS_Gameplay::Enter(const Value& p) {
    params = p;
    const int count = int(levels.length());
    if (!p.isTable()) {
        currentLevel = 1;
    } else if (p["lvl"].isNumber()) {
        const int n = p["lvl"].asInt();
        if (n < 1 || n > count) {
            // A level that does not exist: back to the menu rather than a level without data.
            LogMessage("Gameplay: no level " + p["lvl"].toString(), PrintTypes::warning);
            DeleteLevel();
            if (gsMgr) gsMgr->SetState("MainMenu");
            return;
        }
        currentLevel = n;
    } else if (p["action"].asString() == "NextLvl") {
        NextLevel();
        return;
    } else if (p["action"].asString() == "continueLast") {
        // The level numbered by the count of stored records; with none, the first.
        const int stored = levelsDetailed.isTable() ? int(levelsDetailed.size()) : 0;
        // With 20 levels, 7 stored records open level 7, 25 open level 20 and none opens level 1.
        // The inner max keeps the upper bound at 1 for an empty table, since std::clamp needs
        // bounds in order.
        currentLevel = std::clamp(stored, 1, std::max(count, 1));
    } else if (p["action"].asString() == "current") {
        currentLevel = std::clamp(currentLevel, 1, std::max(count, 1));
    } else {
        currentLevel = 1;
    }
    SetLevel();
}

void CGS_Gameplay::Leave() { DeleteLevel(); }

void CGS_Gameplay::Update(double dt) {
    if (level) level->Update(dt);
}

void CGS_Gameplay::onTouch(const eng::TouchEvent& e) {
    if (level) level->onTouch(e);
}

void CGS_Gameplay::onEnded(const eng::TouchEvent& e) {
    if (level) level->onEnded(e);
}

void CGS_Gameplay::RefreshWeaponButtons() {
    if (level && level->weapons) level->weapons->refreshButtons();
}

void CGS_Gameplay::SetLevel() {
    DeleteLevel();
    const Value entry = levels[currentLevel];
    if (!entry.isTable()) return;
    entry.set("LevelNum", currentLevel);
    level = std::make_unique<CGameLevel>(entry, LevelContext{currentLevel, int(levels.length())});
}

void CGS_Gameplay::DeleteLevel() {
    if (!level) return;
    // The member is emptied before dispose runs, so a nested DeleteLevel finds no level and
    // returns.
    auto old = std::move(level);
    old->dispose();
}

// Of 20 levels, 19 leads on to 20, and 20 leads to the main menu.
void CGS_Gameplay::NextLevel() {
    if (currentLevel < int(levels.length())) {
        ++currentLevel;
        SetLevel();
    } else if (gsMgr) {
        gsMgr->SetState("MainMenu");
    }
}

bool CGS_Gameplay::isLevelValid(int n) { return n >= 1 && n <= int(getLevelData().length()); }
