/*
 * Ties a short overlay animation to the removal of the object beneath it. create starts the
 * sequence and listens for its end, regInLvl puts the overlay in the level's pool, and onDeath
 * removes the object, disposes of the overlay and leaves the pool. The listener and enemyPtr are
 * weak, so neither keeps its target alive.
 */
#include "gameplay/CDeathAnimObj.h"

#include "anim/CAnimFactory.h"
#include "gameplay/CEnemy.h"
#include "gameplay/CEnemyFactory.h"
#include "gameplay/CGameLevel.h"

namespace {
// Grows for the whole run, like the overlay names in the saved logs.
long g_daoCounter = 0;
}

CDeathAnimObj::CDeathAnimObj(const std::shared_ptr<CEnemy>& dying, double x, double y)
    : CAnimObject("aoDeath", g_af.get(), x, y, 1, Value(false)), enemyPtr(dying) {
    // Incremented before use, so the first key is dao_1 and no two overlays share a pool entry.
    index = "dao_" + std::to_string(++g_daoCounter);
}

std::shared_ptr<CDeathAnimObj> CDeathAnimObj::create(const std::shared_ptr<CEnemy>& dying) {
    auto o = std::make_shared<CDeathAnimObj>(dying, dying->posX, dying->posY);
    if (o->sprite) {
        // Drawn above the layers and without the depth scale.
        o->sprite->toFront();
        o->setAnim("idle");
        std::weak_ptr<CAnimObject> w = o;
        o->addSpriteListener([w](const eng::SpriteEvent& ev) {
            if (ev.phase == eng::SpriteEvent::Phase::Next) return;
            if (auto self = std::static_pointer_cast<CDeathAnimObj>(w.lock())) self->onDeath();
        });
    }
    return o;
}

void CDeathAnimObj::regInLvl(CGameLevel* level) {
    if (!level) return;
    lvl_handle = level;
    level->dao_pool[index] = std::static_pointer_cast<CDeathAnimObj>(shared_from_this());
}

void CDeathAnimObj::unregInLvl(CGameLevel* level) {
    if (level) level->dao_pool.erase(index);
}

void CDeathAnimObj::onDeath() {
    removeEventListeners();
    // The pool may hold the last owning pointer, so this one keeps the overlay alive until
    // unregInLvl has returned.
    auto keep = shared_from_this();
    if (auto e = enemyPtr.lock()) {
        if (e->worm_fact && !e->isDisposed()) e->worm_fact->removeEnemy(e->name);
    }
    dispose();
    unregInLvl(lvl_handle);
}

void CDeathAnimObj::dispose() {
    removeEventListeners();
    CAnimObject::dispose();
}
