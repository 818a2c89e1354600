#pragma once
// One splash effect where a thumb strike or a tapped thrown object landed: a burst picture
// that springs up to its full size, and the "fly_killer" flash over it. Both stay on the
// stage, above every group. When the flash's first pass ends both go out of sight; the
// effect itself is kept by its manager until the level ends.
#include <memory>

#include "anim/CAnimObject.h"
#include "engine/Display.h"
#include "engine/Tweens.h"

class CAnimFactory;

class CLightning {
public:
    static constexpr float kSplashW = 315, kSplashH = 322;
    static constexpr float kStartScale = 0.2f;
    static constexpr double kGrowDelayMs = 150, kGrowMs = 80;

    static std::shared_ptr<CLightning> create(CAnimFactory* animFactory, float x, float y);
    CLightning() = default;
    ~CLightning();
    CLightning(const CLightning&) = delete;
    CLightning& operator=(const CLightning&) = delete;

    void Pause();
    void Resume();
    void dispose();
    // True until the flash's pass has ended.
    bool isPlaying() const { return playing_; }

    std::shared_ptr<eng::Image> splash;
    CAnimObjectPtr anim;

private:
    void onEnd();
    eng::TweenId grow_ = 0;
    bool playing_ = false;
};

using CLightningPtr = std::shared_ptr<CLightning>;
