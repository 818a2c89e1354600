#pragma once
// Small helpers for the screen tests: level records, fabricated level lists, texts on screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Texture.h"
#include "frame/Value.h"

namespace screentest {

// A won record as the level stores it, with every item.
inline Value WonRecord(double fruits, double worms = 0, double time = 0, double hp = 0, double missed = 0,
                       double bgobj = 0, int fruitCount = 5, int wormCount = 0) {
    auto item = [](double count, double scores) { return Value::table({{"count", count}, {"scores", scores}}); };
    Value r = Value::table({
        {"Fruits", item(fruitCount, fruits)}, {"Worms", item(wormCount, worms)}, {"Flies", item(0, 0)},
        {"Bullets", item(0, 0)},              {"HP", item(hp > 0, hp)},          {"MissedTouch", item(missed / 160, missed)},
        {"Time", item(time * 10, time)},      {"BGObj", item(bgobj > 0, bgobj)},
    });
    r.set("Total", fruits + worms + time + bgobj - hp - missed);
    r.set("Passed", true);
    return r;
}

// n levels with the backgrounds in turn and the given five-star score.
inline Value Levels(int n, double endScores = 6500) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i)
        list.set(i, Value::table({{"bg", "Background" + std::to_string((i - 1) % 6 + 1)},
                                  {"endScores", endScores},
                                  {"endFruits", 20},
                                  {"endEnemies", 10}}));
    return list;
}

inline void CollectTexts(const eng::DisplayObject& obj, std::vector<std::string>& out) {
    if (!obj.isVisible) return;
    if (obj.kind() == eng::DisplayObject::Kind::Text) out.push_back(static_cast<const eng::Text&>(obj).text());
    if (obj.kind() == eng::DisplayObject::Kind::Group)
        for (const auto& c : static_cast<const eng::Group&>(obj).children()) CollectTexts(*c, out);
}

// Visible texts under a group, bottom to top.
inline std::vector<std::string> TextsIn(const eng::Group& g) {
    std::vector<std::string> out;
    CollectTexts(g, out);
    return out;
}

// The box of a picture's drawn pixels (those at least minAlpha opaque) on the screen.
inline std::optional<eng::Bounds> InkBounds(const eng::Image& img, std::uint8_t minAlpha = 1) {
    const auto& tex = img.texture();
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return std::nullopt;
    auto ink = tex->opaqueBounds(minAlpha);
    if (!ink) return std::nullopt;
    const eng::Bounds box = img.contentBounds();
    const float kx = box.width() / float(tex->width()), ky = box.height() / float(tex->height());
    const float cx = (box.xMin + box.xMax) / 2, cy = (box.yMin + box.yMax) / 2;
    return eng::Bounds{cx + ink->xMin * kx, cy + ink->yMin * ky, cx + ink->xMax * kx, cy + ink->yMax * ky};
}

}  // namespace screentest
