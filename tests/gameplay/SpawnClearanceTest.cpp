// Fruits of the creature levels pop up clear of the weapon buttons: a tap there arms a weapon
// and could never squash the fruit underneath.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/Sprite.h"
#include "gameplay/CWeaponManager.h"
#include "gameplay/LevelData.h"
#include "tests/gameplay/LevelFixture.h"

namespace {

class SpawnClearance : public LevelFixture {};

// The drawn part of the sprite's current frame, on the screen (the frame's box less its
// transparent margins).
eng::Bounds drawnBox(const eng::Sprite& s) {
    const eng::Bounds box = s.contentBounds();
    const auto& frames = s.sheet()->frames();
    const int i = s.sheetFrame() - 1;
    if (i < 0 || size_t(i) >= frames.size() || frames[size_t(i)].sourceWidth <= 0) return box;
    const eng::SheetFrame& f = frames[size_t(i)];
    const float kx = box.width() / float(f.sourceWidth), ky = box.height() / float(f.sourceHeight);
    float left = float(f.sourceX), right = float(f.sourceWidth - f.sourceX - f.width);
    if (s.xScale < 0) std::swap(left, right);
    return {box.xMin + left * kx, box.yMin + float(f.sourceY) * ky, box.xMax - right * kx,
            box.yMin + float(f.sourceY + f.height) * ky};
}

// The column of weapon buttons, one button a weapon.
constexpr float kColumnLeft = CWeaponManager::kGuiX;
constexpr float kColumnTop = CWeaponManager::kGuiY;
constexpr float kColumnBottom = CWeaponManager::kGuiY + 3 * CWeaponManager::kButtonSize;

TEST_F(SpawnClearance, FruitsAtTheRightEdgeOfTheSpawnBandKeepClearOfTheWeaponColumn) {
    const int levels = int(getLevelData().length());
    for (int n = 2; n <= levels; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        quiet(n);
        enterAndStart(n);
        const Value b = entry(n)["bounds"];
        // The spawner's band: its high x comes from the left margin.
        const float xMax = float(480 - b["left"].asNumber() - 35);
        const float yMin = float(b["top"].asNumber() + 35), yMax = float(360 - b["bottom"].asNumber() - 70);
        const Value enemies = entry(n)["enemies"];
        for (size_t i = 1; i <= enemies.length(); ++i) {
            const std::string key = enemies[int(i)]["nameOfClass"].asString();
            if (key.find("CFruit") == std::string::npos) continue;
            for (float y = yMin; y <= yMax; y += std::max(1.0f, (yMax - yMin) / 8)) {
                SCOPED_TRACE(key + " at y " + std::to_string(y));
                auto fruit = spawner()->addEnemy(key, xMax, y);
                ASSERT_NE(fruit, nullptr);
                // Its widest drawn look from popping up until it has shown itself a moment.
                eng::Bounds box = drawnBox(*fruit->sprite);
                for (int f = 0; f < 90 && fruit->state != CEnemy::kHiding; ++f) {
                    game->step();
                    const eng::Bounds now = drawnBox(*fruit->sprite);
                    box.xMin = std::min(box.xMin, now.xMin);
                    box.xMax = std::max(box.xMax, now.xMax);
                    box.yMin = std::min(box.yMin, now.yMin);
                    box.yMax = std::max(box.yMax, now.yMax);
                }
                const bool overlaps = box.xMax > kColumnLeft && box.yMax > kColumnTop && box.yMin < kColumnBottom;
                EXPECT_FALSE(overlaps) << "box x " << box.xMin << ".." << box.xMax << " y " << box.yMin << ".."
                                       << box.yMax;
                spawner()->removeEnemy(fruit->name);
            }
        }
        gsMgr->SetState("MainMenu");
        game->step(2);
    }
}

}  // namespace
