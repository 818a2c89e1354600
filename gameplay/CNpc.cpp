/*
 * Swaps a character between its default sequence and a reaction to a tap. onTouch starts the
 * reaction and listens for its end, when onEAction restores the default.
 */
#include "gameplay/CNpc.h"

#include "frame/BaseLib.h"

CNpc::CNpc(const std::string& spriteSet, CAnimFactory* animFactory, double x, double y, double animSpeed,
           const Value& flip, std::string defaultAnim, std::string onTouchAnim)
    : CAnimObject(spriteSet, animFactory, x, y, animSpeed, flip),
      defaultAnimation(std::move(defaultAnim)),
      onTouchAnimation(std::move(onTouchAnim)) {}

void CNpc::init() { setAnim(defaultAnimation); }

bool CNpc::isTouched(const TapEvent& e) const { return sprite && isSpriteCollided(e.x, e.y, *sprite); }

bool CNpc::onTouch(const TapEvent& e) {
    if (!sprite || onTouchAnimation.empty() || !isTouched(e)) return false;
    // A second tap during the reaction drops the first listener, so onEAction is not registered
    // twice.
    removeSpriteListeners();
    setAnim(onTouchAnimation);
    // Held weakly, so a listener stored with the sprite does not keep the character alive.
    std::weak_ptr<CAnimObject> w = weak_from_this();
    addSpriteListener([w](const eng::SpriteEvent& ev) {
        if (ev.phase == eng::SpriteEvent::Phase::Next) return;
        if (auto self = std::static_pointer_cast<CNpc>(w.lock())) self->onEAction();
    });
    return true;
}

void CNpc::onEAction() {
    removeSpriteListeners();
    setAnim(defaultAnimation);
}

void CNpc::dispose() {
    removeSpriteListeners();
    CAnimObject::dispose();
}
