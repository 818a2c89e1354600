#pragma once
// A fruit: pops up at a random place, sits, now and then fidgets, hides, and pops up again
// elsewhere until it is squashed. While shown it lets worms out when the level has them.
#include <string>
#include <vector>

#include "gameplay/CEnemy.h"

class CFruit : public CEnemy {
public:
    explicit CFruit(const EnemyArgs& a);
    const char* className() const override { return "CFruit"; }

    void init() override;
    void update(double dt) override;
    void onTouch(TapEvent& e) override;
    void setSpriteDir() { spriteDir = 1; }

    double idleTime = 0, screwTime = 0, hidingTime = 0, hidedTime = 0;
    double idleTimer = 0, screwTimer = 0, hidingTimer = 0, hidedTimer = 0;
    int screwDir = 1;
    Value soundEnemySpawn;
    std::vector<std::string> enemiesTypesAvalabled;

private:
    double hideMin() const;
    double hidedMin() const;
    void drawScrewTime();
    // The release step: false when nothing more happens for this fruit in this frame (it has
    // no worm kind, or the release took it away).
    bool releaseWorm();
    void onESpawn();
    void onEIdle();
    void onEHiding();
    void onEScrew();
};
