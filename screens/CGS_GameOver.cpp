/*
 * Runs the game-over animation as a phase machine stepped by `Update`: fade, drop, land, wait.
 * Touches count only in the last phase, where a timer runs as well; both lead to `PassOn`. The
 * parameters kept on entry go on to the result screen unchanged.
 */
#include "screens/CGS_GameOver.h"

#include "engine/Engine.h"
#include "frame/BaseLib.h"
#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"

void CGS_GameOver::Enter(const Value& params) {
    params_ = params;
    passedOn_ = false;
    visit_.reset();

    // The level hands over the full resource path of its background.
    const std::string bgPath = params["bg"].asString();
    if (!bgPath.empty()) bg_ = eng::display::newImage(sg_background.get(), bgPath);
    if (bg_) placeTopLeft(*bg_, 0, 0);

    crack_ = eng::display::newImage(sg_enemy.get(), spritesPath + "SceneCrack.png");
    if (crack_) placeTopLeft(*crack_, 0, 0);

    const std::string banner = LangValue("GameOver.png");
    gOvrSprite_ = newImageRectx2(spritesPath + banner, eng::kScreenW, eng::kScreenH);
    if (gOvrSprite_) {
        sg_enemy->insert(gOvrSprite_);
        gOvrSprite_->x = eng::kScreenW / 2;
        gOvrSprite_->y = kBannerStartY;
    }
    animPhase_ = Fading;
}

void CGS_GameOver::Leave() {
    visit_.reset();
    removeDisplay(gOvrSprite_);
    removeDisplay(bg_);
    removeDisplay(crack_);
}

void CGS_GameOver::Update(double dt) {
    switch (animPhase_) {
        case Fading:
            // A missing background skips the fade. From alpha 1 it lasts about 500 ms, as alpha
            // falls by 0.001 per ms.
            if (!bg_ || bg_->alpha <= 0.5f) animPhase_ = Dropping;
            else bg_->alpha -= float(dt / 1000);
            break;
        case Dropping:
            // Half a point per ms: the 230 points from -80 to 150 take about 460 ms.
            if (gOvrSprite_ && gOvrSprite_->y < kBannerRestY) gOvrSprite_->y += float(dt * 0.5);
            else animPhase_ = Landed;
            break;
        case Landed:
            // Leaving this phase at once makes the timer start a single time.
            animPhase_ = Waiting;
            eng::engine().timers().performWithDelay(kWaitMs, visit_.guard([this] { PassOn(); }));
            break;
        default:
            break;
    }
}

void CGS_GameOver::onTouch(const eng::TouchEvent&) {
    if (animPhase_ == Waiting) PassOn();
}

void CGS_GameOver::PassOn() {
    if (passedOn_ || !gsMgr || gsMgr->GetCurrentState() != this) return;
    // Stops a touch and the timer from both requesting the change.
    passedOn_ = true;
    gsMgr->SetState("LevelWin", params_);
}
