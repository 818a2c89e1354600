/*
 * Builds a splash picture and a flash animation at one point, starts both, and takes both out of
 * sight when the flash's first pass ends. Without a flash sprite a timer calls onEnd instead.
 * onEnd keeps the animation object, hidden and stopped, while dispose releases it too.
 */
#include "gameplay/CLightning.h"

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/Globals.h"

std::shared_ptr<CLightning> CLightning::create(CAnimFactory* animFactory, float x, float y) {
    auto l = std::make_shared<CLightning>();
    l->splash = newImageRectx2(spritesPath + "splash.png", kSplashW, kSplashH);
    if (l->splash) {
        l->splash->x = x;
        l->splash->y = y;
        l->splash->xScale = l->splash->yScale = kStartScale;
        // A plain tween: the burst is over before a pause could matter.
        eng::TweenParams grow;
        grow.xScale = grow.yScale = 1.0f;
        grow.time = kGrowMs;
        grow.delay = kGrowDelayMs;
        l->grow_ = eng::engine().tweens().to(l->splash, grow);
    }
    l->anim = std::make_shared<CAnimObject>("fly_killer", animFactory, x, y, 1);
    if (l->anim->sprite) {
        l->playing_ = true;
        // The flash plays its sequence straight on the sprite, at the factory's own rate.
        l->anim->sprite->setSequence("def");
        l->anim->sprite->play();
        l->anim->curState = 1;
        // The listener belongs to the animation, which this effect owns; a strong pointer here
        // would form a cycle and keep the effect alive.
        std::weak_ptr<CLightning> w = l;
        l->anim->addSpriteListener([w](const eng::SpriteEvent& e) {
            if (e.phase == eng::SpriteEvent::Phase::Next) return;
            if (auto self = w.lock()) self->onEnd();
        });
    } else if (l->splash) {
        // No flash to time the burst by: it goes once it has shown.
        std::weak_ptr<CLightning> w = l;
        // The wait covers the tween's delay and its growth: 150 + 80 = 230 ms.
        eng::engine().timers().performWithDelay(kGrowDelayMs + kGrowMs, [w] {
            if (auto self = w.lock()) self->onEnd();
        });
    }
    return l;
}

CLightning::~CLightning() { dispose(); }

void CLightning::onEnd() {
    // With the flash stopped and the splash gone nothing is left to end, so a repeated call does
    // no harm.
    if (!playing_ && !splash) return;
    playing_ = false;
    if (anim) {
        anim->removeSpriteListeners();
        if (anim->sprite) {
            anim->sprite->pause();
            anim->sprite->isVisible = false;
        }
        anim->curState = 0;
    }
    if (splash) {
        eng::engine().tweens().cancel(grow_);
        splash->removeSelf();
        splash.reset();
    }
}

void CLightning::Pause() {
    // Once the pass has ended a pause or resume must not reach the hidden animation.
    if (playing_ && anim) anim->Pause();
}

void CLightning::Resume() {
    if (playing_ && anim) anim->Resume();
}

void CLightning::dispose() {
    if (splash) {
        // The destructor also comes here, possibly after the engine is gone, so the engine is
        // asked for only while it exists.
        if (eng::Engine::exists()) eng::engine().tweens().cancel(grow_);
        splash->removeSelf();
        splash.reset();
    }
    if (anim) {
        anim->removeSpriteListeners();
        anim->dispose();
        anim.reset();
    }
    playing_ = false;
}
