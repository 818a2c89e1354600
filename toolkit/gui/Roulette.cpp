/*
 * Runs a prize wheel whose motion is driven by update. addBonuses places the prizes, a touch
 * released on the wheel calls Spin, which draws the winner before anything moves, and update then
 * brakes so that the wheel rests at that prize; wheelStopped ends the sound and calls the
 * callback. A speed of zero means at rest, and update does nothing then. Separately, a chain of
 * tweens fades two overlays through the colours at a pace that Spin and wheelStopped change.
 * initialize must come before addBonuses, which needs the wheel picture.
 */
#include "toolkit/gui/Roulette.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "toolkit/gui/Image.h"
#include "toolkit/tools/Game.h"
#include "toolkit/tools/tools.h"

namespace gui {

void Roulette::initialize(const Value& description) {
    Value d = description.isTable() ? description : Value::table();
    if (!d.has("width")) d.set("width", 340);
    if (!d.has("height")) d.set("height", 340);
    colors = d["colors"];
    Control::initialize(d);
    const std::string dir = tools::Game::guiPath().RULETKA_NEW;
    auto picture = [&](const char* name, const std::string& file, double w, double h, double px, double a) {
        return Control::create<Image>(Value::table({{"name", name},
                                                     {"src", dir + file},
                                                     {"width", w},
                                                     {"height", h},
                                                     {"x", px},
                                                     {"y", 0},
                                                     {"angle", a},
                                                     {"referencePoint", eng::RefPoint::Center}}));
    };
    whl = picture("ruletka_wheel", "wheel.png", 248, 248, 0, 0);
    shadow = picture("ruletka_shadow", "up_wheel.png", 48, 50, 0, 0);
    // width is ready only after Control::initialize has run. The arrow's offset scales with it:
    // 340 gives -120 and 170 gives -60.
    arrow = picture("ruletka_arrow", "arrow.png", 14, 50, -120.0 * width / 340, 90);
    add(whl);
    add(shadow);
    add(arrow);
    callback = params["callback"];
    speed = 0;
    angle = 0;
}

void Roulette::dispose(Function) {
    if (sheelSpinSound)
        if (auto* host = tools::Game::inst()) host->stopSound(sheelSpinSound);
    sheelSpinSound = 0;
    // The completion handler of these tweens starts the next colour step, so cancelling them ends
    // the chain.
    eng::engine().tweens().cancel(animTrans1);
    eng::engine().tweens().cancel(animTrans2);
    Control::dispose();
}

void Roulette::addCtrlToAnimateColorSpeeds(const std::shared_ptr<Image>& first, const std::shared_ptr<Image>& second) {
    ctrl_1 = first;
    ctrl_2 = second;
    colorIndex = 1;
    colorAnimateSpeed = 4000;
    if (first && second) colorStep();
}

void Roulette::colorStep() {
    if (!ctrl_1 || !ctrl_2 || !ctrl_1->group() || !ctrl_2->group()) return;
    // wheelStopped sets the counter to 8: the next eight steps take it from 7 down to 0 without
    // touching the pace, and the ninth reaches -1, clears it and goes back to 4000.
    if (StopAnimCount) {
        --*StopAnimCount;
        if (*StopAnimCount < 0) {
            StopAnimCount.reset();
            colorAnimateSpeed = 4000;
        }
    }
    const int n = int(colors.length());
    if (n == 0) return;
    if (colorIndex > n) colorIndex = 1;
    const Value A = colors[colorIndex];
    // colors is indexed from 1, so the modulo comes before the added 1: with three colours, index
    // 3 pairs colour 3 with 3 % 3 + 1 = 1.
    const Value B = colors[colorIndex % n + 1];
    ++colorIndex;
    // The overlay with alpha 0 is the one to bring in: it moves to the front with the next colour
    // and fades in, while the other takes the current colour and fades out. The roles swap at the
    // next step.
    const bool firstComes = ctrl_1->group()->alpha == 0;
    auto& front = firstComes ? ctrl_1 : ctrl_2;
    auto& back = firstComes ? ctrl_2 : ctrl_1;
    front->toFront();
    if (front->img && back->img) {
        front->img->setFillColor(colorOf(B));
        back->img->setFillColor(colorOf(A));
    }
    auto& tweens = eng::engine().tweens();
    eng::TweenParams in, out;
    in.time = out.time = colorAnimateSpeed;
    in.alpha = 1;
    out.alpha = 0;
    // The second overlay's fade carries the cycle on.
    auto next = [self = weakSelf()] {
        if (auto me = std::static_pointer_cast<Roulette>(self.lock())) me->colorStep();
    };
    (firstComes ? out : in).onComplete = next;
    animTrans1 = tweens.to(ctrl_1->group(), firstComes ? in : out);
    animTrans2 = tweens.to(ctrl_2->group(), firstComes ? out : in);
}

bool Roulette::proceedTouch(const Touch& e) {
    if ((e.phase == Touch::Phase::Ended || e.phase == Touch::Phase::Cancelled) && whl && whl->Control::isHit(e.x, e.y))
        Spin();
    return false;
}

bool Roulette::addBonuses(const Value& list) {
    if (!list.isTable() || list.length() == 0) return false;
    // A deep copy, because angle, image and count are written into the prizes below and must not
    // show up in the caller's list.
    bonuses = tools::deepcopy(list);
    const tools::GuiPaths& paths = tools::Game::guiPath();
    for (size_t i = 1; i <= bonuses.length(); ++i) {
        Value prize = bonuses[int(i)];
        // Positions repeat after sixteen prizes: prize 1 lies at 12 degrees, and prize 17 lands on
        // 12 again.
        const double a = sectorAngle * double((i - 1) % 16) + 12;
        prize.set("angle", a);
        const std::string prizeName = prize["name"].asString();
        std::string file;
        double w = 25, h = 25, radius = 90;
        Value flip;
        if (prizeName == "none") {
            file = paths.RULETKA_NEW + "lose_wheel.png";
            w = 64;
            h = 26;
            radius = 66;
            flip = "horisontal|vertical";
        } else if (prizeName == "coins") {
            file = paths.ICO + "coin.png";
            if (prize.has("min") && prize.has("max") && !prize.has("count")) prize.set("count", 1);
        } else {
            auto* host = tools::Game::inst();
            auto pic = host ? host->bonusImage(prizeName) : std::nullopt;
            file = pic ? *pic : paths.INVISIBLE_IMAGE;
        }
        const auto [px, py] = tools::pollar2decart(a, radius);
        Value pd = Value::table({{"name", "ruletka_bi_" + prizeName},
                                   {"src", file},
                                   {"width", w},
                                   {"height", h},
                                   {"x", px},
                                   {"y", py},
                                   {"angle", a},
                                   {"referencePoint", eng::RefPoint::Center}});
        if (!flip.isNil()) pd.set("flip", flip);
        auto img = Control::create<Image>(pd);
        prize.set("image", img);
        prize.set("startAngle", a);
        if (prize.has("count")) {
            const auto [cx, cy] = tools::pollar2decart(a, 50);
            auto count =
                Control::create<Image>(Value::table({{"name", "ruletka_bi_" + prizeName},
                                                      {"src", paths.RULETKA_NEW + prize["count"].toString() + ".png"},
                                                      {"width", 26},
                                                      {"height", 14},
                                                      {"x", cx},
                                                      {"y", cy},
                                                      {"angle", a},
                                                      {"referencePoint", eng::RefPoint::CenterRight}}));
            if (count->img) count->img->xScale = count->img->yScale = -1;
            whl->add(count);
        }
        whl->add(img);
    }
    angle = 0;
    if (whl->group()) whl->group()->rotation = -180;
    return true;
}

void Roulette::Spin() {
    colorAnimateSpeed = 1500;
    if (speed != 0) return;
    // Without prizes there is nothing to stop on.
    if (bonuses.length() == 0) return;
    if (auto* host = tools::Game::inst()) sheelSpinSound = host->playWheelLoop();
    speed = 30;
    spinStart = angle;
    long total = 0;
    for (size_t i = 1; i <= bonuses.length(); ++i) total += long(bonuses[int(i)]["weight"].asNumber(0));
    long r = tools::random(1, total);
    target = bonuses[1];
    // Walks through the weights until r is used up. With weights 5, 3 and 2 and r = 7, the first
    // leaves 2 and the second -1, so prize 2 wins. Weights are cut to whole numbers, so 0.5 counts
    // as 0.
    for (size_t i = 1; i <= bonuses.length(); ++i) {
        r -= long(bonuses[int(i)]["weight"].asNumber(0));
        if (r <= 0) {
            target = bonuses[int(i)];
            break;
        }
    }
    step = 0;
}

void Roulette::setSoundSpeed() {
    if (sheelSpinSound)
        if (auto* host = tools::Game::inst()) host->setSoundSpeed(sheelSpinSound, float(speed / 30));
}

bool Roulette::update(double dt) {
    if (speed == 0) return false;
    const double f = dt / 100;
    if (speed > 0) {
        // Degrees left to turn until the prize is in place, from 0 to below 360. The inner fmod
        // can be negative, hence the added 360: target 12 at angle 400 gives -412, then -52, then
        // 308.
        const double rem = std::fmod(std::fmod(-target["angle"].asNumber() - angle, 360) + 360, 360);
        if (speed < 10) {
            struct Row {
                bool when;
                int stage;
                double change, limit;
            };
            // Rows after the first need a step set by an earlier one, so no braking stage is
            // skipped: with 15 degrees left and step 0 no row fits, and the wheel turns on until
            // the prize comes round again.
            const Row rows[] = {{rem > 90 && rem < 270 && step == 0, 1, 6, 4},
                                {rem > 30 && rem < 90 && step >= 1, 2, 4, 3},
                                {rem > 10 && rem < 20 && step >= 2, 3, 2, 1.5},
                                {rem >= 0 && rem < 10 && step >= 3, 4, 1, 0.5}};
            for (const auto& row : rows) {
                if (!row.when) continue;
                step = row.stage;
                speed = std::max(speed - row.change * f, row.limit);
                if (row.stage == 4 && rem < 2) {
                    // The picture stays where it stands, just short of the prize.
                    speed = 0;
                    // speed is already 0 here, so a callback that calls Spin gets past its check;
                    // returning at once leaves the new speed untouched.
                    wheelStopped();
                    return false;
                }
                break;
            }
            setSoundSpeed();
        } else if (angle - spinStart > 270) {
            // Never below the slowest stage, whatever the length of the step.
            speed = std::max(speed - 1.5 * f, 0.5);
            setSoundSpeed();
        }
    }
    angle += speed * f;
    if (whl && whl->group()) whl->group()->rotation = float(angle - 180);
    return false;
}

void Roulette::wheelStopped() {
    colorAnimateSpeed = 250;
    StopAnimCount = 8;
    if (sheelSpinSound)
        if (auto* host = tools::Game::inst()) host->stopSound(sheelSpinSound);
    // Cleared before the callback, because a Spin called from there stores a new sound handle that
    // must not be wiped.
    sheelSpinSound = 0;
    callback.call(*this);
}

}  // namespace gui
