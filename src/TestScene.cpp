/*
 * Draws its own ball pictures in memory and lays out a scene of plain shapes, text, a masked strip
 * and two moving sprites. build makes everything in one call, later objects after the backdrop. It
 * keeps only the ball and the tap counter as members, and a touch listener updates the counter
 * from then on.
 */
#include "src/TestScene.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace {

// A sheet of eight 64x64 frames of a ball that squashes and turns, made in memory.
std::shared_ptr<eng::SpriteSheet> makeBallSheet(eng::Engine& engine) {
    const int fw = 64, fh = 64, n = 8;
    // Starts as all zeros, so pixels outside the ball stay fully transparent.
    std::vector<std::uint32_t> px(static_cast<size_t>(fw * n * fh), 0);
    std::vector<eng::SheetFrame> frames;
    for (int f = 0; f < n; ++f) {
        const double phase = f * 2 * 3.14159265 / n;
        // The radii change in opposite ways: 26 by 26 in frame 0, 30 by 22 in frame 2. The largest
        // is 30, so the ball stays inside its 64-pixel cell, whose centre is 32.
        const double rx = 26 + 4 * std::sin(phase), ry = 26 - 4 * std::sin(phase);
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                const double dx = (x - 32) / rx, dy = (y - 32) / ry;
                const double d = dx * dx + dy * dy;
                if (d > 1) continue;
                const double ang = std::atan2(dy, dx) + phase;
                // Adding 20 half turns keeps the angle positive, since fmod would return a
                // negative rest for a negative one. The rest runs over a quarter turn and its
                // first half is striped, which gives four stripes of 45 degrees.
                const bool stripe = std::fmod(ang + 20 * 3.14159265, 3.14159265 / 2) < 3.14159265 / 4;
                const std::uint32_t shade = static_cast<std::uint32_t>(255 * (1 - 0.35 * d));
                const std::uint32_t r = shade, g = stripe ? shade * 3 / 5 : shade / 5, b = stripe ? 40u : 20u;
                // One row holds all eight frames, 512 pixels, so frame f begins 64 * f pixels into
                // each row.
                px[static_cast<size_t>(y * fw * n + f * fw + x)] = 0xFF000000u | (r << 16) | (g << 8) | b;
            }
        frames.push_back({f * fw, 0, fw, fh, 0, 0, fw, fh});
    }
    auto tex = engine.textures().fromPixels("test-ball", fw * n, fh, px.data());
    return std::make_shared<eng::SpriteSheet>(tex, frames, fw * n, fh);
}

}  // namespace

void TestScene::build(eng::Engine& engine) {
    using namespace eng;
    auto sky = display::newRect(nullptr, 0, 0, kScreenW, kScreenH);
    sky->setFillColor({0.35f, 0.62f, 0.86f, 1});
    auto ground = display::newRect(nullptr, 0, 230, kScreenW, 90);
    ground->setFillColor({0.30f, 0.60f, 0.25f, 1});

    // The generated backdrop where the asset generator has made it.
    if (engine.files().exists(Base::Resource, "data/sprites/bg1.png")) display::newImageRect(nullptr, "data/sprites/bg1.png", kScreenW, kScreenH);

    auto panel = display::newGroup();
    panel->x = 20;
    panel->y = 20;
    auto card = display::newRect(panel.get(), 0, 0, 180, 70);
    card->setFillColor({1, 1, 1, 0.8f});
    card->setStrokeColor({0.2f, 0.2f, 0.3f, 1});
    card->strokeWidth = 2;
    display::newText(panel.get(), "Pomvale engine", 12, 10, "rolina", 18)->setTextColor({0.15f, 0.15f, 0.3f, 1});
    counter_ = display::newText(panel.get(), "taps: 0", 12, 38, display::nativeSystemFont(), 14);
    counter_->setTextColor({0.4f, 0.1f, 0.1f, 1});

    // A masked strip of tiles: the mask cuts the outer ones in half.
    auto strip = display::newGroup();
    strip->x = 260;
    strip->y = 30;
    strip->setMask({0, 0, 200, 40});
    for (int i = 0; i < 6; ++i) {
        // Tiles are 36 wide and 42 apart: the first covers -20 to 16 and the last 190 to 226, so
        // both cross an end of the strip.
        auto t = display::newRect(strip.get(), -20.0f + static_cast<float>(i) * 42, 0, 36, 40);
        t->setFillColor({0.9f, 0.5f + 0.08f * static_cast<float>(i), 0.2f, 1});
    }

    auto path = display::newLine(nullptr, 40, 280, 140, 250);
    path->append(200, 10);
    path->append(300, -20);
    path->lineWidth = 3;
    path->setColor({1, 1, 0.6f, 1});

    sprite_ = display::newSprite(nullptr, makeBallSheet(engine), {{"spin", 1, 8, 800, 0}});
    sprite_->x = 240;
    sprite_->y = 180;
    sprite_->setSequence("spin");
    sprite_->play();
    // Shares the ball's sheet but has its own sequence, whose pass takes half the time. The
    // negative xScale mirrors it.
    auto mirrored = display::newSprite(nullptr, sprite_->sheet(), {{"spin", 1, 8, 400, 0}});
    mirrored->x = 380;
    mirrored->y = 200;
    mirrored->xScale = -1.5f;
    mirrored->yScale = 1.5f;
    mirrored->rotation = 20;
    mirrored->play();

    // The ball bobs, and each tap is counted.
    TweenParams bob;
    bob.y = 140.0f;
    bob.time = 600;
    bob.transition = easing::inOutQuad;
    engine.tweens().to(sprite_, bob);
    // The listener holds a bare this, so the scene must live as long as touches can arrive.
    // Counting only Began makes a drag one tap.
    engine.addTouchListener([this](const TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) counter_->setText("taps: " + std::to_string(++taps_));
        return false;
    });
}
