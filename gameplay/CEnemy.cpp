/*
 * Runs a spawned object from its first sequence to its removal. update advances the pulse, a
 * pending turn and the path; onTouch takes a hit through decrLife, which leads to a split or to
 * onSDeath. Death goes in steps: the kill is reported at once, but the object stays in state
 * kDying until the end of its sequence or overlay has the factory remove it by name. The factory
 * then calls dispose, which releases the path, shadow and life bar.
 */
#include "gameplay/CEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/SoundData.h"
#include "gameplay/CDeathAnimObj.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/CGameLevel.h"

CEnemy::CEnemy(const EnemyArgs& a)
    : CAnimObject(a.animName, a.animFactory, a.x, a.y, a.animSpeed, a.flip),
      name(a.name),
      worm_fact(a.worm_fact),
      bullet_fact(a.bullet_fact),
      kind(a.kind),
      gameLevel(a.gameLevel),
      lvl(a.gameLevel),
      speed(a.speed),
      defaultAnimation(a.defaultAnimation),
      params(a.params) {
    // Scenery passes a plain idle time here instead of a table, so the fields are read only from a
    // table and otherwise keep their defaults.
    if (params.isTable()) {
        if (params["lifebar"]["life"].isNumber()) life = params["lifebar"]["life"].asNumber();
        death_add_anim = params["deathAnim"]["add_anim"].asNumber() == 1;
        objType = params["objType"].asInt(0);
    }
    if (objType == 1) alphaDir = -1;
    madeFacing_ = spriteDir;
}

CEnemy::~CEnemy() = default;

void CEnemy::init() {
    static const std::string kProfileLabel = "CEnemy.methods:init(...)";
    StartTimer(kProfileLabel);
    // Both keys must be set before the factory counts the object, which it does once init has
    // returned; the counts are filed under these strings.
    kindKey_ = kind ? *kind->key : className();
    lookKey_ = kindKey_ + animName;
    if (kind) soundDeath = SoundData[kind->dies->entry];
    if (speed != 0) {
        moveCtrl = std::make_unique<CCurve>(this, worm_fact ? worm_fact->bounds : Value(), speed, objType);
        moveCtrl->buildCurve();
        moveCtrl->RecalcBorder();
    }
    if (sprite) {
        sprite->isVisible = true;
        setAnim(defaultAnimation);
        if (sg_enemy) sg_enemy->insert(sprite);
    }
    EndTimer(kProfileLabel);
}

void CEnemy::updateScale() {
    const double y = sprite ? sprite->y : posY;
    // The scale grows with y: at 160 it is 0.4 + 0.5 * 1.2 = 1.0, at 320 it is 1.6. The path's
    // border depends on the object's size, so it is worked out again afterwards.
    setScale(minScale + y / 320.0 * maxScale);
    if (moveCtrl) moveCtrl->RecalcBorder();
}

double CEnemy::depthScale() const { return curScale * (g_scale > 0 ? g_scale : 1); }

void CEnemy::setPos(float x, float y) {
    posX = x;
    posY = y;
    if (sprite) {
        sprite->x = x;
        sprite->y = y;
    }
    // Must come after the sprite has moved, since it reads the sprite's y, and before depthScale,
    // which reads the scale it sets.
    updateScale();
    const float s = float(depthScale());
    if (shadow) {
        shadow->x = x;
        shadow->y = y + kShadowDrop * s;
        shadow->xScale = shadow->yScale = s;
    }
    if (lifeBar) {
        lifeBar->x = x;
        lifeBar->y = y;
        lifeBar->xScale = lifeBar->yScale = s;
    }
}

bool CEnemy::isTouched(const TapEvent& e) const {
    if (!sprite) return false;
    // A tap without a radius is a point tested against the sprite; one with a radius is a circle
    // tested against the sprite's bounding rectangle.
    if (!e.radius) return isSpriteCollided(e.x, e.y, *sprite);
    const eng::Bounds b = sprite->contentBounds();
    return RectCircleIntersection(e.x, e.y, *e.radius, b.xMin, b.yMin, b.width(), b.height());
}

void CEnemy::update(double dt) {
    if (disposed_) return;
    // Second-mode objects pulse between alpha 1 and 0.5, clamped at each end where the direction
    // flips. With dt 25 a step is 0.01. The dt > 0 test keeps the division below defined.
    if (objType == 1 && sprite && dt > 0) {
        // Divided, not multiplied: the pulse is slower at higher frame rates.
        const float step = float(0.25 / dt);
        if (alphaDir == 1) {
            sprite->alpha += step;
            if (sprite->alpha >= 1) { sprite->alpha = 1; alphaDir = -1; }
        } else {
            sprite->alpha -= step;
            if (sprite->alpha <= 0.5f) { sprite->alpha = 0.5f; alphaDir = 1; }
        }
    }
    // A turn asked for in another state stays pending in hasToTurn until the object is back in
    // kNormal.
    if (state == kNormal && hasToTurn) onSTurn();
    // The path may end this object (an escape): nothing after it.
    if (moveCtrl && canMove) moveCtrl->update(dt);
}

void CEnemy::onTouch(TapEvent& e) {
    if (disposed_ || state == kDying) return;
    // ObjectWasClicked is shared by all objects: the first one hit takes an ordinary tap, while a
    // piercing shot goes on to the others.
    if ((!ObjectWasClicked || e.PierceShot) && isTouched(e)) {
        ObjectWasClicked = true;
        if (!decrLife(e.damage.value_or(1))) {
            if (objType == 1) setDefObjType();
            else onSDeath();
        }
    }
}

bool CEnemy::decrLife(double damage) {
    // Returns true while life is left: life 3 with damage 1 leaves 2. A surviving hit shows the
    // bar at full alpha and restarts its fade; the old transition is cancelled first so that two
    // do not work on the same alpha.
    life -= damage;
    if (life > 0) {
        if (lifeBar) {
            redrawLifeBar();
            cancelTransition(lb_trans);
            lifeBar->alpha = 1;
            lb_trans = newTransition(lifeBar, {.alpha = 0.0, .time = 2000, .delay = 500});
        }
        return true;
    }
    removeLifeBar();
    return false;
}

void CEnemy::initLifeBar() {
    // Objects with less than 2 life get no bar. The rest measure the sprite as it is scaled now,
    // and the bar stays hidden until a hit is survived.
    if (life < 2 || !sprite) return;
    lifeBar = eng::display::newGroup(sg_enemy.get());
    const eng::Bounds b = sprite->contentBounds();
    width = b.width();
    height = b.height();
    auto grey = eng::display::newRect(lifeBar.get(), float(-width / 2 + 10), float(-height / 2 - 30), float(width), 10);
    if (grey) grey->setFillColor({140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1});
    lifeBar->x = float(posX);
    lifeBar->y = float(posY);
    // Width per point of life at the start: 60 wide with 3 life gives 20, so the green part is 56
    // at full life and 36 after one point is lost.
    lbCellWidth = width / life;
    lifeBar->alpha = 0;
    redrawLifeBar();
}

void CEnemy::redrawLifeBar() {
    if (!lifeBar) return;
    if (lb_bar) {
        lb_bar->removeSelf();
        lb_bar.reset();
    }
    // Below one point of life no green part is drawn, and a narrow cell is held at zero width
    // instead of going negative.
    if (life >= 1) {
        lb_bar = eng::display::newRect(lifeBar.get(), float(-width / 2 + 12), float(-height / 2 - 28),
                                       float(std::max(0.0, lbCellWidth * life - 4)), 6);
        if (lb_bar) lb_bar->setFillColor({0, 1, 0, 1});
    }
}

void CEnemy::removeLifeBar() {
    // The fade works on the group, so it is stopped before the group goes.
    cancelTransition(lb_trans);
    lb_trans.reset();
    if (lifeBar) {
        lifeBar->removeSelf();
        lifeBar.reset();
        lb_bar.reset();
    }
}

void CEnemy::setDefObjType() {
    // From here on this is an ordinary object. Its life stays used up, so the next hit goes to
    // onSDeath.
    objType = 0;
    if (sprite) sprite->alpha = 1;
    if (worm_fact) {
        Value copyParams = worm_fact->settingParams(nameOfClass).copy(true);
        if (!copyParams.isTable()) copyParams = Value::table();
        // An explicit objType stops the factory from drawing second mode again for the copies, and
        // value 2 marks their kills as those of split objects.
        copyParams.set("objType", 2);
        const float x = float(posX), y = float(posY);
        // The copies join the list behind this object, so the tap in progress skips them.
        if (nameOfClass.find("CFruit") != std::string::npos) {
            worm_fact->addEnemy(nameOfClass, x + 50, y, Value(), "", copyParams);
            worm_fact->addEnemy(nameOfClass, x - 50, y, Value(), "", copyParams);
        } else {
            const int n = params["secondMode"]["spawnObjCount"].asInt(2);
            for (int i = 0; i < n; ++i) worm_fact->addEnemy(nameOfClass, x, y, Value(), "", copyParams);
        }
    }
    ObjectWasClicked = true;
}

void CEnemy::setEnemyClassToSpawn(const std::string& key) {
    // Counts are taken down under the keys the object has now, so this must happen before the key
    // changes; otherwise the old key would keep its count.
    if (worm_fact) worm_fact->uncountOnScreen(*this);
    enemyClassToSpawn = key;
    if (worm_fact && !disposed_ && state != kDying) worm_fact->countOnScreen(*this);
}

void CEnemy::onSDeath() {
    // Set first, so that updates and taps pass the object over, and its place on screen is freed
    // before the kill is reported.
    state = kDying;
    if (worm_fact) worm_fact->uncountOnScreen(*this);
    removeEventListeners();
    if (sprite) {
        setAnim("Death");
        onPassEndOf<CEnemy>(&CEnemy::onEDeath);
        if (g_AudioManager) g_AudioManager->playSound(soundDeath);
    }
    // Keep this object alive through the report: the level may react to it at once.
    auto self = shared_from_this();
    if (worm_fact)
        worm_fact->preRemoveEnemy(kind ? kind->kill(objType == 2) : KillKind::named(className()), animName);
    // The report may have ended the level and disposed of this object; no overlay may be started
    // for it then.
    if (disposed_) return;
    if (death_add_anim && gameLevel) {
        auto overlay = CDeathAnimObj::create(std::static_pointer_cast<CEnemy>(self));
        overlay->regInLvl(gameLevel);
        // The overlay's end now decides when the object goes, so its own Death sequence is held
        // still.
        if (sprite) sprite->pause();
        // Without a puff to wait for, the object goes at once.
        if (!overlay->sprite) overlay->onDeath();
    } else if (!sprite && worm_fact) {
        // No death sequence to wait for.
        worm_fact->removeEnemy(name);
    }
}

void CEnemy::onEDeath() {
    if (death_add_anim) return;
    removeEventListeners();
    if (worm_fact) worm_fact->removeEnemy(name);
}

void CEnemy::SelfDeath() {
    const std::string key = params["nameOfClass"].asString();
    // Removal can release the last pointer to this object, so what is needed is copied to locals
    // first. An escape sends no kill report and gives its creation back to the spawner.
    CEnemyFactory* fact = worm_fact;
    const std::string myName = name;
    if (!fact) return;
    fact->giveBackCreation(key);
    fact->removeEnemy(myName);
}

void CEnemy::onSTurn() {
    removeEventListeners();
    if (!sprite) return;
    // The state holds back a further turn until the sequence ends and onETurn restores kNormal.
    state = kTurning;
    setAnim("Turn");
    onPassEndOf<CEnemy>(&CEnemy::onETurn);
    hasToTurn = false;
}

void CEnemy::onETurn() {
    removeEventListeners();
    setAnim(defaultAnimation);
    state = kNormal;
}

void CEnemy::SetSpriteDir(int dir) {
    // Repeating the current direction asks for no turn. A new one is only noted here; update
    // starts the sequence.
    if (dir != spriteDir) {
        spriteDir = dir;
        hasToTurn = true;
    }
}

void CEnemy::removeEventListeners() { removeSpriteListeners(); }

void CEnemy::dispose() {
    if (disposed_) return;
    // Set before anything is released, so a nested call returns at once. The count may already be
    // down from onSDeath; uncountOnScreen then does nothing.
    disposed_ = true;
    if (worm_fact) worm_fact->uncountOnScreen(*this);
    removeEventListeners();
    CAnimObject::dispose();
    if (moveCtrl) moveCtrl->dispose();
    if (shadow) {
        shadow->removeSelf();
        shadow.reset();
    }
    removeLifeBar();
}

eng::Point CEnemy::curvePosition() const {
    if (sprite) return {sprite->x, sprite->y};
    return {float(posX), float(posY)};
}

eng::Point CEnemy::curveSize() const {
    if (!sprite) return {0, 0};
    // The size is unscaled, because the path gets the scale separately from curveScale.
    const eng::Bounds b = sprite->localBounds();
    return {b.width(), b.height()};
}

eng::Point CEnemy::curveScale() const {
    if (!sprite) return {1, 1};
    return {sprite->xScale, sprite->yScale};
}
