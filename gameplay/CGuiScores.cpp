/*
 * Keeps the two counts, copies each change into its text and reports the win to the level. sign is
 * -1 only for gamemode 0, so in other modes the counts rise and CheckLvlComplete does nothing. A
 * count that is 0 after a kill call gets a check picture over its plank.
 */
#include "gameplay/CGuiScores.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"
#include "gameplay/CGameLevel.h"

CGuiScores::CGuiScores(const Params& p)
    : x(p.x), y(p.y), fruits(p.fruits), enemies(p.enemies), hLevel(p.hLevel), sign(p.gamemode == 0 ? -1 : 1) {
    eng::Group* g = sg_gui.get();
    fruitPlank = placeSprite(g, "Gui/fruit_field.png", 69, 28, x + 5, y);
    fruitIcon = placeSprite(g, "Gui/apple.png", 20, 22, x + 15, y + 2);
    enemyPlank = placeSprite(g, "Gui/fruit_field.png", 69, 28, x + 70, y);
    enemyIcon = placeSprite(g, "Gui/monster.png", 22, 20, x + 80, y + 4);
    const char* font = eng::display::nativeSystemFont();
    fruitText = eng::display::newText(g, std::to_string(fruits), x + 33, y + 2, font, 16);
    enemyText = eng::display::newText(g, std::to_string(enemies), x + 98, y + 2, font, 16);
    // Tagged by what they count, for tools that read the screen.
    if (fruitText) fruitText->name = "fruitCounter";
    if (enemyText) enemyText->name = "creatureCounter";
    for (auto& t : {fruitText, enemyText}) {
        if (!t) continue;
        t->setTextColor({1, 1, 1, 1});
        // Keep the corner when the number grows.
        t->setReferencePoint(eng::RefPoint::TopLeft);
    }
}

CGuiScores::~CGuiScores() { dispose(); }

void CGuiScores::showCheck(std::shared_ptr<eng::Image>& slot, TransitionPtr& tween, float cx) {
    slot = placeSprite(sg_gui.get(), "Gui/check.png", 104, 44, cx, y);
    // The picture starts large and shrinks to about 69 by 29, close to the 69 by 28 of the plank
    // beneath it.
    if (slot) tween = newTransition(slot, {.xScale = 0.66, .yScale = 0.66, .time = 500});
}

void CGuiScores::KillFruits(int n) {
    // Kills beyond the target are absorbed: 2 left and n = 3 would give -1, which becomes 0.
    fruits = std::max(0, fruits + sign * n);
    if (fruitText) fruitText->setText(std::to_string(fruits));
    CheckLvlComplete();
    if (fruits == 0 && !fruitCheck) showCheck(fruitCheck, fruitCheckTween, x + 5);
}

void CGuiScores::KillEnemies(int n) {
    enemies = std::max(0, enemies + sign * n);
    if (enemyText) enemyText->setText(std::to_string(enemies));
    CheckLvlComplete();
    // The slot doubles as a flag, so further kills at 0 don't add a second picture. A count that
    // began at 0 gets its check at the first call, not in the constructor.
    if (enemies == 0 && !enemyCheck) showCheck(enemyCheck, enemyCheckTween, x + 70);
}

void CGuiScores::CheckLvlComplete() {
    // Stays true once both counts are 0, so a later kill calls LevelComplete again.
    if (fruits == 0 && enemies == 0 && sign < 0 && hLevel) hLevel->LevelComplete();
}

void CGuiScores::dispose() {
    // The tweens move the check pictures, so they are cancelled before those are removed.
    cancelTransition(fruitCheckTween);
    cancelTransition(enemyCheckTween);
    removeDisplay(fruitIcon);
    removeDisplay(enemyIcon);
    removeDisplay(fruitText);
    removeDisplay(enemyText);
    removeDisplay(fruitPlank);
    removeDisplay(enemyPlank);
    removeDisplay(fruitCheck);
    removeDisplay(enemyCheck);
}
