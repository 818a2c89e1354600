#include "gameplay/creatures/CScrew.h"

#include <vector>

#include "frame/BaseLib.h"
#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "frame/SoundData.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/MathRandom.h"
#include "gameplay/creatures/Creatures.h"

CScrew::CScrew(const EnemyArgs& a) : CEnemy(a) {}

// The worm's steps out of the fruit follow its depth on the screen, at either picture scale.

void CScrew::init() {
    CEnemy::init();
    const Value t = params["Transform"];
    flyTime = mathRandom(t["minTime"].asNumber(1000), t["maxTime"].asNumber(3000));
    flyTimer = 0;
    soundEnemySpawn = Value::table();
    for (const std::string& key : creatures::wormTargets())
        soundEnemySpawn.set(key, SoundData[creatures::ofKey(key)->appears->entry]);
    canMove = false;
    faceAsMade();
    setAnim("Spawn");
    state = kAppear;
    updateScale();
    onPassEndOf<CScrew>(&CScrew::onESpawn);
    initLifeBar();
}

void CScrew::startWalking() {
    flyTimer = mathRandom(-1, 1);
    state = kNormal;
    canMove = true;
    if (moveCtrl) {
        moveCtrl->buildCurve();
        moveCtrl->RecalcBorder();
    }
    spawned = true;
}

void CScrew::onESpawn() {
    if (spawned) return;
    removeEventListeners();
    setAnim(defaultAnimation);
    // Off the fruit and down to the ground before the first leg.
    const double step = 60 * depthScale();
    setPos(float(posX + step * spriteDir), float(posY + step));
    startWalking();
}

void CScrew::update(double dt) {
    if (isDisposed()) return;
    if (stopspawnAnimation) {
        stopspawnAnimation = false;
        // Its fruit is gone: no more crawling out.
        if (!spawned) {
            removeEventListeners();
            setAnim(defaultAnimation);
            setPos(float(posX + 15 * depthScale() * spriteDir), float(posY));
            startWalking();
        }
    }
    if (state == kNormal) {
        if (flyTimer < flyTime) {
            // The change time runs only while some target could take the worm's place.
            bool anyTarget = false;
            if (worm_fact)
                for (const std::string& key : creatures::wormTargets())
                    anyTarget = anyTarget || worm_fact->CanAddEnemy(key, "screw");
            if (anyTarget) flyTimer += dt;
        } else {
            startTransform();
        }
    }
    CEnemy::update(dt);
}

void CScrew::startTransform() {
    if (!worm_fact) return;
    std::vector<std::string> targets;
    for (const std::string& key : creatures::wormTargets())
        if (worm_fact->CanAddEnemy(key, "screw")) targets.push_back(key);
    if (targets.empty()) return;
    const std::string target =
        targets.size() == 1 ? targets.front() : targets[size_t(mathRandom(1, double(targets.size())) - 1)];
    removeEventListeners();
    setAnim("Transformed");
    canMove = false;
    // Holds the target's place from now on, so a second worm cannot take it too.
    setEnemyClassToSpawn(target);
    state = *creatures::ofKey(target)->role == creatures::Role::Fly ? kAppear : kAttack;
    if (g_AudioManager) g_AudioManager->playSound(soundEnemySpawn[target]);
    onPassEndOf<CScrew>(&CScrew::onETransform1);
}

void CScrew::onETransform1() {
    removeEventListeners();
    const std::string target = enemyClassToSpawn;
    setEnemyClassToSpawn("");
    // Disposes this worm: nothing of it is touched afterwards.
    if (worm_fact) worm_fact->mutateEnemy(name, target);
}

bool CScrew::isTouched(const TapEvent& e) const {
    if (e.radius || !sprite) return CEnemy::isTouched(e);
    // A thin target: a little slack at the sides, more above and below.
    return isSpriteCollided(e.x, e.y, *sprite, 5, 15);
}
