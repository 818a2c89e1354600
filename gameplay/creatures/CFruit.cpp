/*
 * Drives a fruit through a cycle of states: appearing, normal, fidgeting or hiding, hidden, then
 * appearing again at a new spot. The update method advances the timers and starts each animation;
 * the handler for that animation's end sets the next state. Worm releases and fidgets start only
 * from the normal state, so they cannot interrupt an appearance or a hiding.
 */
#include "gameplay/creatures/CFruit.h"

#include "frame/CAudioManager.h"
#include "frame/Log.h"
#include "frame/SoundData.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/MathRandom.h"
#include "gameplay/creatures/Creatures.h"

CFruit::CFruit(const EnemyArgs& a) : CEnemy(a) {}

// The showing time is not drawn at random: minTime alone is read, with 1000 when it is missing.
double CFruit::hideMin() const { return params["Hide"]["minTime"].asNumber(1000); }
double CFruit::hidedMin() const { return params["Hided"]["minTime"].asNumber(1000); }

void CFruit::drawScrewTime() {
    const Value w = params["Worm"];
    screwTime = mathRandom(w["minTime"].asNumber(1000), w["maxTime"].asNumber(3000));
}

void CFruit::init() {
    static const std::string kProfileLabel = "CFruit.methods:init(...)";
    StartTimer(kProfileLabel);
    // A fruit never walks, whatever its speed.
    speed = 0;
    CEnemy::init();
    // Drops any controller the base init made, so update has no path to follow.
    moveCtrl.reset();
    spriteDir = -1;
    idleTime = mathRandom(2000, 4000);
    drawScrewTime();
    hidingTime = hideMin();
    hidedTime = hidedMin();
    if (kind) soundSpawn = SoundData[kind->appears->entry];
    setAnim("Spawn");
    state = kAppearFruit;
    onPassEndOf<CFruit>(&CFruit::onESpawn);
    if (g_AudioManager) g_AudioManager->playSound(soundSpawn);
    updateScale();
    initLifeBar();
    EndTimer(kProfileLabel);
    // The worm kinds are fixed now, for the fruit's whole life; it plays the sound of the one
    // it lets out (there is only the worm).
    for (const CreatureKind* k : creatures::all()) {
        if (!*k->fruitsLetItOut) continue;
        const std::string key = *k->key;
        if (soundEnemySpawn.isNil()) soundEnemySpawn = SoundData[k->appears->entry];
        // A kind refused at this moment is left out for good, as nothing adds to the list later; a
        // kind accepted here is still asked about again at each release.
        if (worm_fact && worm_fact->hasSetting(key) && worm_fact->CanAddEnemy(key, "fruit"))
            enemiesTypesAvalabled.push_back(key);
    }
}

void CFruit::update(double dt) {
    if (isDisposed()) return;
    if (state == kNormal) {
        hidingTimer += dt;
        hidedTimer += dt;
        idleTimer += dt;
        screwTimer += dt;
    } else if (state == kHidden) {
        hidedTimer += dt;
    }

    // A false result skips the rest of this frame, CEnemy::update included, since the release may
    // have disposed the fruit.
    if (state == kNormal && screwTimer > screwTime && !releaseWorm()) return;

    if (state == kNormal && hidingTimer > hidingTime) {
        removeEventListeners();
        setAnim("Hiding");
        state = kHiding;
        onPassEndOf<CFruit>(&CFruit::onEHiding);
    }

    // onEHiding sets hidedTimer back to 0, so what it gathered while the fruit was showing does
    // not shorten the hidden time.
    if (state == kHidden && hidedTimer > hidedTime) {
        float x = 0, y = 0;
        if (worm_fact) worm_fact->getNewFruitPosition(false, x, y);
        setPos(x, y);
        removeEventListeners();
        setAnim("Spawn");
        state = kAppearFruit;
        onPassEndOf<CFruit>(&CFruit::onESpawn);
    }

    // Hiding is tested first and changes the state, so when both fall due in one frame the fruit
    // hides and the fidget waits, its timer still past the limit. The idle time is drawn once in
    // init and kept.
    if (state == kNormal && idleTimer > idleTime) {
        idleTimer = 0;
        removeEventListeners();
        setAnim("Idle1");
        state = kFidget;
        onPassEndOf<CFruit>(&CFruit::onEIdle);
    }

    CEnemy::update(dt);
}

bool CFruit::releaseWorm() {
    screwTimer = 0;
    if (enemiesTypesAvalabled.empty()) return false;
    // The draw includes both ends, so with three kinds it gives 1 to 3, and taking 1 off gives the
    // valid indexes 0 to 2. The empty check above keeps the range from being 1 to 0.
    const std::string& kind = enemiesTypesAvalabled[size_t(mathRandom(1, double(enemiesTypesAvalabled.size())) - 1)];
    // Refused: the next try comes after another release time, not drawn anew.
    if (!worm_fact || !worm_fact->CanAddEnemy(kind, "fruit")) return true;
    const bool right = mathRandom(1, 2) == 1;
    screwDir = right ? 1 : -1;
    const float x = float(posX) + (right ? 15.0f : -15.0f);
    const float y = float(posY) - 10;
    // This owning pointer keeps the fruit's memory alive through addEnemy, even if the spawner
    // drops it, so the isDisposed check afterwards can still read it.
    auto self = std::static_pointer_cast<CEnemy>(shared_from_this());
    worm_fact->addEnemy(kind, x, y, Value(!right), defaultAnimation, worm_fact->settingParams(kind), self.get());
    if (isDisposed()) return false;
    if (g_AudioManager) g_AudioManager->playSound(soundEnemySpawn);
    drawScrewTime();
    screwTimer = 0;
    state = kNormal;
    setAnim(defaultAnimation);
    return true;
}

void CFruit::onTouch(TapEvent& e) {
    if (isDisposed() || state == kDying || state == kHidden) return;
    if (objType == 1) {
        // The spawner hands a second-mode fruit only taps not yet taken, or piercing ones.
        if (isTouched(e) && !decrLife(1)) setDefObjType();
        return;
    }
    if ((!ObjectWasClicked || e.PierceShot) && isTouched(e)) {
        // A hit that leaves the fruit alive does not take the tap.
        if (!decrLife(1)) {
            // Tells a worm still crawling out that its fruit is gone, so that it starts walking at
            // once. The child is held weakly and may already have gone.
            if (auto c = child.lock()) c->stopspawnAnimation = true;
            onSDeath();
            ObjectWasClicked = true;
        }
    }
}

void CFruit::onESpawn() {
    removeEventListeners();
    // Each appearance starts a full showing time, while the idle and worm timers carry on from
    // where they stopped.
    hidingTimer = 0;
    hidingTime = hideMin();
    state = kNormal;
    setAnim(defaultAnimation);
}

void CFruit::onEIdle() {
    removeEventListeners();
    state = kNormal;
    setAnim(defaultAnimation);
}

void CFruit::onEHiding() {
    removeEventListeners();
    hidedTimer = 0;
    hidedTime = hidedMin();
    state = kHidden;
    setAnim("Hided");
    // Parks the fruit far off the screen; update gives it a new position before it appears again.
    setPos(-1000, -1000);
}

void CFruit::onEScrew() {
    drawScrewTime();
    screwTimer = 0;
    state = kNormal;
    setAnim(defaultAnimation);
    setEnemyClassToSpawn("");
}
