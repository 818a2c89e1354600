#pragma once
// Small helpers for the screen tests: level records, fabricated level lists, texts on screen,
// the drawn part of a picture.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Engine.h"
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

// The box of a picture's drawn pixels (those at least minAlpha opaque) on the screen, read
// from its file.
inline std::optional<eng::Bounds> InkBounds(const eng::Image& img, std::uint8_t minAlpha = 1) {
    const std::string file = eng::engine().files().resourceDir() + "/" + img.path();
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* px = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!px) return std::nullopt;
    int x0 = px->w, y0 = px->h, x1 = -1, y1 = -1;
    for (int y = 0; y < px->h; ++y)
        for (int x = 0; x < px->w; ++x) {
            const auto* p = static_cast<const std::uint8_t*>(px->pixels) + y * px->pitch + x * 4;
            if (p[3] < minAlpha) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    const float w = float(px->w), h = float(px->h);
    SDL_FreeSurface(px);
    if (x1 < 0) return std::nullopt;
    const eng::Bounds box = img.contentBounds();
    const float kx = box.width() / w, ky = box.height() / h;
    return eng::Bounds{box.xMin + float(x0) * kx, box.yMin + float(y0) * ky, box.xMin + float(x1 + 1) * kx,
                       box.yMin + float(y1 + 1) * ky};
}

}  // namespace screentest
