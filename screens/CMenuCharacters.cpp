#include "screens/CMenuCharacters.h"

#include <random>
#include <string>

#include "anim/CAnimFactory.h"
#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"

namespace {

struct Figure {
    const char* set;
    float x, y;  // centre of the figure's box
};

// Apple and pear look right from the left edge, the others left from the right edge, the
// worm crawls along the bottom; all clear of the text column and the answers.
constexpr Figure kFigures[] = {
    {"aoMenuFly", 428, 112},   {"aoMenuOrange", 430, 190}, {"aoMenuBannana", 440, 262},
    {"aoMenuAple", 50, 128},   {"aoMenuPear", 48, 222},    {"aoMenuWorm", 360, 292},
};
constexpr Figure kSecondBanana{"aoMenuBannanaLV", 440, 272};

// The sheets' own pace: a figure at rest would never show its fidget.
constexpr double kFigureSpeed = 1;

int randomInt(int lo, int hi) {
    std::uniform_int_distribution<int> pick(lo, hi);
    return pick(eng::engine().rng());
}

}  // namespace

CMenuCharacters::CMenuCharacters(bool secondBanana) {
    if (version == "standart") {
        pictures_ = eng::engine().textures().hold();
        for (Figure f : kFigures) {
            if (secondBanana && std::string(f.set) == "aoMenuBannana") f = kSecondBanana;
            if (g_af) g_af->loadSpriteSet(f.set, animsPath + f.set + ".png");
            auto figure = std::make_shared<CAnimObject>(f.set, g_af.get(), f.x, f.y, kFigureSpeed, Value(true));
            if (figure->sprite && sg_gui) sg_gui->insert(figure->sprite);
            figure->setAnim("Static");
            characters.push_back(std::move(figure));
        }
        state = DrawWait;
        time = 0;
    } else if (version == "halloween") {
        picture = newImageRectx2(spritesPath + "MenuCommon/halloweenmenu.png", eng::kScreenW, eng::kScreenH);
        if (picture) placeTopLeft(*picture, 0, 0);
    }
}

CMenuCharacters::~CMenuCharacters() { dispose(); }

void CMenuCharacters::dispose() {
    removeDisplay(picture);
    for (auto& c : characters)
        if (c) c->dispose();
    characters.clear();
    pictures_.reset();
}

void CMenuCharacters::Update(double dt) {
    switch (state) {
        case DrawWait:
            time = randomInt(kMinWaitMs, kMaxWaitMs);
            state = Waiting;
            break;
        case Waiting:
            if (time > 0) time -= dt;
            else state = Fidget;
            break;
        case Fidget:
            if (!characters.empty()) characters[size_t(randomInt(0, int(characters.size()) - 1))]->setAnim("Idle1");
            state = DrawWait;
            break;
        default:
            break;
    }
}
