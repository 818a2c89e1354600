/*
 * Owns the cracks, splashes and thrown objects of one level. shot adds a bullet, which calls back
 * addCrack when it lands or addLightning when it is tapped away; update later removes the dead
 * ones. Cracks and splashes stay listed until dispose, after which the calls that add or change
 * something do nothing.
 */
#include "gameplay/CBulletMng.h"

#include <cmath>

#include "frame/BaseLib.h"
#include "frame/CAudioManager.h"
#include "frame/Globals.h"
#include "gameplay/CBullet.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/CLightning.h"
#include "gameplay/MathRandom.h"

CBulletMng::CBulletMng(CAnimFactory* factory, CGameLevel& level)
    : animFactory(factory), gl(&level), kills(level.kills) {
    // Cracks pile up for the whole level and never move: drawn once each, shown as layers.
    if (sg_cracks) sg_cracks->drawAsLayer = true;
}

CBulletMng::~CBulletMng() { dispose(); }

void CBulletMng::addCrack(float x, float y, const std::string& key) {
    if (disposed_) return;
    playSoundNamed("Crack");
    // The shield stops both picture and damage, but the sound has already played.
    if (gl->invulnerable > 0) return;
    const std::string file = "crack_0" + std::to_string(mathRandom(1, 3)) + ".png";
    if (auto crack = newImageRectx2(spritesPath + file, kCrackSize, kCrackSize)) {
        crack->rotation = float(mathRandom(1, 180));
        crack->x = x;
        crack->y = y;
        if (sg_cracks) sg_cracks->insert(crack);
        cracks.push_back(std::move(crack));
    }
    // Damage does not depend on the picture: a crack image that fails to load still hurts.
    gl->DamageFromObject(key.empty() ? "def" : key);
}

void CBulletMng::addLightning(float x, float y) {
    if (disposed_) return;
    playSoundNamed("MalletDie");
    lightenings.push_back(CLightning::create(animFactory, x, y));
}

void CBulletMng::update(double dt) {
    if (disposed_) return;
    std::vector<std::shared_ptr<CBullet>> dead;
    std::erase_if(bullets, [&](const std::shared_ptr<CBullet>& b) {
        if (b->isDead) dead.push_back(b);
        return b->isDead;
    });
    // Dead bullets are disposed only after the erase is complete, so nothing that dispose sets off
    // can disturb the list while it is being filtered.
    for (auto& b : dead) b->dispose();
    for (auto& b : std::vector<std::shared_ptr<CBullet>>(bullets)) b->update(dt);
}

void CBulletMng::onTouch(TapEvent& e) {
    if (disposed_) return;
    // Walks a copy, so a change to the list during a tap cannot invalidate the loop.
    for (auto& b : std::vector<std::shared_ptr<CBullet>>(bullets)) {
        // A plain tap ends at the first object that takes it; a piercing one goes on through all
        // of them.
        if (ObjectWasClicked && !e.PierceShot) break;
        b->onTouch(e);
    }
}

void CBulletMng::Pause() {
    for (auto& b : bullets) b->Pause();
    for (auto& l : lightenings) l->Pause();
}

void CBulletMng::Resume() {
    for (auto& b : bullets) b->Resume();
    for (auto& l : lightenings) l->Resume();
}

bool CBulletMng::isCoordValid(float x, float y) const {
    // Both distances must be under the margin to reject: with a crack at (100, 100), (122, 90) is
    // refused and (123, 100) is free.
    for (const auto& c : cracks)
        if (std::fabs(c->x - x) < kMargin && std::fabs(c->y - y) < kMargin) return false;
    return true;
}

void CBulletMng::shot(float x, float y, double scale) {
    (void)scale;
    if (disposed_) return;
    float tx = 0, ty = 0;
    // Once cracks cover the glass no free point may be left, so after kMaxRejects refusals the
    // next draw is taken unchecked.
    for (int rejected = 0;; ++rejected) {
        tx = float(mathRandom(minX, maxX));
        ty = float(mathRandom(minY, maxY));
        if (rejected >= kMaxRejects || isCoordValid(tx, ty)) break;
    }
    auto b = CBullet::create(x, y, tx, ty, this);
    // A bullet without a sprite is already dead; it is listed all the same, and the next update
    // disposes it.
    if (b->sprite && sg_bullet) sg_bullet->insert(b->sprite);
    bullets.push_back(std::move(b));
}

void CBulletMng::dispose() {
    if (disposed_) return;
    // Set before anything is torn down, so calls that come back from the objects being disposed
    // add nothing. It also makes the destructor's second call harmless.
    disposed_ = true;
    auto list = std::move(bullets);
    bullets.clear();
    for (auto& b : list) b->dispose();
    for (auto& c : cracks) c->removeSelf();
    cracks.clear();
    auto effects = std::move(lightenings);
    lightenings.clear();
    for (auto& l : effects) l->dispose();
}
