/*
 * Steps a bomb from fuse to explosion to done by comparing the run clock with startTime in each
 * Update. The end of the "boom" sequence removes the picture on its own path, independent of the
 * blast.
 */
#include "gameplay/CBomb.h"

#include "anim/CAnimFactory.h"
#include "engine/Engine.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/CWeaponManager.h"
#include "gameplay/MathRandom.h"
#include "gameplay/TapEvent.h"

namespace {
double now() { return eng::engine().runMs(); }
}  // namespace

CBomb::CBomb(float x, float y, CWeaponManager* factory)
    : CAnimObject("aoBomb", g_af.get(), x, y, 1, Value(false)), weaponFactory(factory) {
    name = "Bomb" + std::to_string(mathRandom(1, 10000));
}

std::shared_ptr<CBomb> CBomb::create(float x, float y, CWeaponManager* weaponFactory) {
    auto b = std::make_shared<CBomb>(x, y, weaponFactory);
    b->light();
    return b;
}

void CBomb::light() {
    mode = kFuse;
    startTime = now();
    setAnim("bomb");
}

void CBomb::Update(double dt) {
    (void)dt;
    // Lit at 1000, the bomb swells at the first Update at or after 3000.
    if (mode == kFuse && now() >= startTime + timeDelay) {
        mode = kExploding;
        setScale(2);
        setAnim("boom");
        std::weak_ptr<CAnimObject> w = weak_from_this();
        addSpriteListener([w](const eng::SpriteEvent& e) {
            if (e.phase == eng::SpriteEvent::Phase::Next) return;
            if (auto self = w.lock()) static_cast<CBomb&>(*self).onBoomEnd();
        });
        // From here startTime counts from the swelling, which kBlastDelayMs is measured against.
        startTime = now();
    } else if (mode == kExploding && now() >= startTime + kBlastDelayMs) {
        // The sequence may already be over (it plays on through a pause): the blast still
        // goes off where the bomb was placed.
        MakeDamage();
        mode = kDone;
    }
}

void CBomb::MakeDamage() {
    CGameLevel* level = weaponFactory ? weaponFactory->GameLevel : nullptr;
    if (!level || !level->wf) return;
    TapEvent blast;
    blast.x = float(posX);
    blast.y = float(posY);
    blast.radius = kBlastRadius;
    // A piercing blast is not stopped by ObjectWasClicked, so one object hit does not shield the
    // others.
    blast.PierceShot = true;
    blast.damage = kBlastDamage;
    level->wf->onTouch(blast);
}

void CBomb::onBoomEnd() {
    removeEventListeners();
    // The base dispose is called directly because CBomb::dispose would set kDone and cancel a
    // blast still to come.
    CAnimObject::dispose();
}

void CBomb::dispose() {
    removeEventListeners();
    // A bomb disposed from outside no longer goes off: Update does nothing in kDone.
    mode = kDone;
    CAnimObject::dispose();
}
