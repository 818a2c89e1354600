#pragma once
// The two target counters (fruits and creatures). In the normal mode they count down to 0
// and the level is won when both are there; in the survival modes they count up.
#include <memory>

#include "engine/Display.h"
#include "frame/Transition.h"

class CGameLevel;

class CGuiScores {
public:
    struct Params {
        float x = 0, y = 0;
        int fruits = 0, enemies = 0;
        CGameLevel* hLevel = nullptr;
        int gamemode = 0;
    };

    explicit CGuiScores(const Params& p);
    ~CGuiScores();

    void KillFruits(int n);
    void KillEnemies(int n);
    void CheckLvlComplete();
    void dispose();

    float x, y;
    int fruits, enemies;
    CGameLevel* hLevel;
    int sign;
    std::shared_ptr<eng::Image> fruitPlank, fruitIcon, enemyPlank, enemyIcon, fruitCheck, enemyCheck;
    std::shared_ptr<eng::Text> fruitText, enemyText;
    TransitionPtr fruitCheckTween, enemyCheckTween;

private:
    void showCheck(std::shared_ptr<eng::Image>& slot, TransitionPtr& tween, float cx);
};
