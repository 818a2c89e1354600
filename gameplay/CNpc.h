#pragma once
// A touchable animated extra of a level: plays its reaction when tapped, then its default
// sequence again. Its sprite stays on the stage, above the layers.
#include <string>

#include "anim/CAnimObject.h"
#include "gameplay/TapEvent.h"

class CNpc : public CAnimObject {
public:
    CNpc(const std::string& spriteSet, CAnimFactory* animFactory, double x, double y, double animSpeed,
         const Value& flip, std::string defaultAnimation, std::string onTouchAnimation);
    const char* className() const override { return "CNpc"; }

    // Plays the default sequence; run by the maker right after construction.
    void init();
    // True when it reacts: the tap lies strictly inside its picture.
    bool onTouch(const TapEvent& e);
    bool isTouched(const TapEvent& e) const;
    void dispose() override;

    double speed = 0;
    std::string defaultAnimation;
    std::string onTouchAnimation;

private:
    void onEAction();
};
