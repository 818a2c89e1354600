#include "anim/CAnimObject.h"

#include <algorithm>

#include "anim/CAnimFactory.h"
#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/Log.h"

CAnimObject::CAnimObject(std::string name, CAnimFactory* factory, double x, double y, double speed,
                         const Value& flip)
    : animName(std::move(name)), animFactory(factory), animSpeed(speed) {
    if (animFactory) sprite = animFactory->getSprite(animName);
    posX = x;
    posY = y;
    if (sprite) {
        sprite->x = float(posX);
        sprite->y = float(posY);
        sprite->setReferencePoint(eng::RefPoint::Center);
    }
    spriteDir = flip.isBool() && flip.asBool() ? -1 : 1;
    CAnimObject::setScale(1);
}

CAnimObject::~CAnimObject() {
    // Listeners stay on a sprite that someone else may still hold; they are guarded, but
    // leaving no dead entries behind is cleaner.
    removeSpriteListeners();
}

void CAnimObject::dispose() {
    if (!sprite) return;
    removeSpriteListeners();
    sprite->removeSelf();
    sprite.reset();
}

void CAnimObject::setScale(double scale) {
    const double s = scale / (g_scale == 0 ? 1 : g_scale);
    if (s == curScale) return;
    curScale = s;
    doScale();
}

void CAnimObject::doScale() {
    if (!sprite) return;
    sprite->xScale = float(curScale * -spriteDir);
    sprite->yScale = float(curScale);
}

void CAnimObject::setAnim(const std::string& name) {
    if (!sprite) return;
    sprite->timeScale = float(animSpeed);
    if (name.empty()) {
        sprite->pause();
        curState = 0;
        return;
    }
    if (!sprite->setSequence(name))
        print(Value("CAnimObject: set \"" + animName + "\" has no sequence \"" + name + "\""), PrintTypes::warning,
              PrintFilters::sprite);
    doScale();
    sprite->play();
    curState = 1;
}

void CAnimObject::Pause() {
    if (trans) trans->Pause();
    if (spriteUsable() && curState == 1) {
        sprite->pause();
        prevState = 1;
        curState = 0;
    }
}

void CAnimObject::Resume() {
    if (trans) trans->Continue();
    // Without an earlier Pause there is nothing to restore (the level resumes its objects
    // when a help picture is skipped, before anything was paused).
    if (spriteUsable() && prevState && curState != prevState) {
        sprite->play();
        curState = prevState;
    }
}

int CAnimObject::addSpriteListener(std::function<void(const eng::SpriteEvent&)> fn) {
    if (!sprite || !fn) return 0;
    const int id = sprite->addListener(
        [this, alive = life_.weak(), fn = std::move(fn)](const eng::SpriteEvent& e) {
            if (alive.expired()) return;
            // Hold the object through the call: a handler may make its owner drop it.
            auto keep = weak_from_this().lock();
            fn(e);
        });
    listenerIds_.push_back(id);
    return id;
}

void CAnimObject::removeSpriteListener(int id) {
    auto it = std::find(listenerIds_.begin(), listenerIds_.end(), id);
    if (it == listenerIds_.end()) return;
    listenerIds_.erase(it);
    if (sprite) sprite->removeListener(id);
}

void CAnimObject::removeSpriteListeners() {
    if (sprite)
        for (int id : listenerIds_) sprite->removeListener(id);
    listenerIds_.clear();
}
