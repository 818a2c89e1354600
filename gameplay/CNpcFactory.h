#pragma once
// The level's touchable extras. Nothing in the game adds one yet, so the list stays empty;
// `add` knows the characters of its built-in table.
#include <memory>
#include <string>
#include <vector>

#include "frame/Value.h"
#include "gameplay/CNpc.h"
#include "gameplay/INpcFactory.h"

class CAnimFactory;

class CNpcFactory : public INpcFactory {
public:
    explicit CNpcFactory(CAnimFactory* animFactory);
    ~CNpcFactory() override;

    // Sprite set -> {default, action}: the sequences a character plays at rest and when tapped.
    static Value getAnimations();

    // Offers the tap to the characters in order, up to the first that reacts. It never marks
    // the tap taken.
    void onTouch(TapEvent& e) override;
    void dispose() override;
    // A character of the built-in table at (x, y); an unknown set is logged and skipped.
    void add(const std::string& spriteSet, double x, double y);

    CAnimFactory* animFactory;
    std::vector<std::shared_ptr<CNpc>> npcs;
};
