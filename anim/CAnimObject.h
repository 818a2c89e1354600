#pragma once
// Base of every animated game object: owns one sprite of a named set, its position, playback
// rate, facing and scale; plays, pauses and resumes it together with an optional pausable
// tween (`trans`). The owner puts the sprite into its display group; derived classes listen
// to the sprite's "sprite" events through addSpriteListener.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Sprite.h"
#include "frame/Transition.h"
#include "frame/Value.h"

class CAnimFactory;

class CAnimObject : public std::enable_shared_from_this<CAnimObject> {
public:
    // flip: only the boolean true makes the object show its art as drawn (spriteDir -1);
    // anything else, the number 1 included, leaves it mirrored (spriteDir 1).
    CAnimObject(std::string animName, CAnimFactory* animFactory, double x, double y, double animSpeed,
                const Value& flip = Value());
    virtual ~CAnimObject();
    CAnimObject(const CAnimObject&) = delete;
    CAnimObject& operator=(const CAnimObject&) = delete;

    // The class name, compared at run time as the object's kind ("CFruit", "CFly", ...).
    virtual const char* className() const { return "CAnimObject"; }
    // True when the object's own class is `kind`; base classes do not count, as the kinds
    // key scores and quotas one class at a time.
    bool isKindOf(std::string_view kind) const { return kind == className(); }

    // Removes the sprite from the display and forgets it.
    virtual void dispose();
    // Sets the scale (1 = the art's logical size); stored divided by the picture scale.
    virtual void setScale(double scale);
    // Selects and plays the sequence `name`; an empty name stops the sprite instead.
    virtual void setAnim(const std::string& name);
    // Applies curScale and spriteDir to the sprite.
    virtual void doScale();
    // Pauses the tween and a playing sprite; Resume continues what Pause paused.
    virtual void Pause();
    virtual void Resume();

    // Registers a listener for the sprite's events that runs only while this object lives
    // (the object is kept alive during the call when it is owned by a shared pointer).
    // Answers 0 when there is no sprite.
    int addSpriteListener(std::function<void(const eng::SpriteEvent&)> fn);
    void removeSpriteListener(int id);
    // Removes every listener added through addSpriteListener.
    void removeSpriteListeners();

    std::string animName;
    CAnimFactory* animFactory = nullptr;
    // Becomes the sprite's time scale at every setAnim; 0 holds the sequence on its first
    // frame. Owners that play the sprite directly keep the factory's rate of 1.
    double animSpeed = 1;
    eng::SpritePtr sprite;  // nullptr when the factory had none, or after dispose
    double posX = 0, posY = 0;
    int spriteDir = 1;      // 1: mirrored left to right, -1: as drawn
    double curScale = std::numeric_limits<double>::quiet_NaN();  // set by the constructor
    TransitionPtr trans;    // a move tween of a derived class, paused with the object

    // The sprite's play state: 1 while this object has it playing, 0 while stopped or paused;
    // unset until the first setAnim. prevState is what Pause saved.
    std::optional<int> curState;
    std::optional<int> prevState;

private:
    bool spriteUsable() const { return sprite && !sprite->isRemoved(); }
    eng::Lifetime life_;
    std::vector<int> listenerIds_;
};

using CAnimObjectPtr = std::shared_ptr<CAnimObject>;
