#pragma once
// A small host game for the toolkit's tests: a "gui" layer on the stage, roots fed with
// every touch and every frame the way a host would, sounds and texts recorded.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/engine/EngineHarness.h"
#include "toolkit/gui/Control.h"
#include "toolkit/tools/Game.h"
#include "toolkit/tools/Language.h"

class GuiTestHost : public tools::Game {
public:
    GuiTestHost() {
        paths_.NO_IMAGE = "gui/no_image.png";
        paths_.INVISIBLE_IMAGE = "gui/invisible.png";
        paths_.NEW_BUTTONS = "gui/new_buttons/";
        paths_.MASKS = "gui/masks/";
        paths_.PICS = "gui/pics/";
        paths_.PROGRESSBAR = "gui/progressbar/";
        paths_.RULETKA_NEW = "gui/ruletka/";
        paths_.ICO = "gui/ico/";
    }

    void addOnLayer(const std::string& layer, const eng::GroupPtr& group) override {
        layers.push_back(layer);
        if (!layer_) layer_ = eng::display::newGroup();
        layer_->insert(group);
    }
    void playMenuClick() override { ++clicks; }
    int playWheelLoop() override {
        ++wheelLoops;
        return ++lastHandle;
    }
    void setSoundSpeed(int, float speed) override { speeds.push_back(speed); }
    void stopSound(int handle) override { stopped.push_back(handle); }
    bool resumePlay() override {
        ++resumed;
        return hasPlayState;
    }
    std::optional<std::string> bonusImage(const std::string& prize) override {
        auto it = bonusImages.find(prize);
        if (it == bonusImages.end()) return std::nullopt;
        return it->second;
    }
    const tools::GuiPaths& paths() const override { return paths_; }
    // Supplies and loads a text table for tools::lang with the given MAIN entries.
    void setTexts(std::initializer_list<std::pair<std::string, tools::Language::Translation>> entries);

    std::vector<std::string> layers;
    int clicks = 0, wheelLoops = 0, lastHandle = 0, resumed = 0;
    bool hasPlayState = false;
    std::vector<float> speeds;
    std::vector<int> stopped;
    std::map<std::string, std::string> bonusImages;
    tools::GuiPaths paths_;

private:
    eng::GroupPtr layer_;
};

// A resource folder of the host's own: the generated fonts and one small picture under
// every name the toolkit's controls ask for.
std::string GuiTestResourceDir();

// An engine on the fake clock with the test host installed; roots given to feed() get the
// touches and frames from the engine's listeners.
class GuiTest : public ::testing::Test {
protected:
    GuiTest() : h(config()), host(std::make_shared<GuiTestHost>()) {
        tools::Game::setInst(host);
        h.engine().addFrameListener([this](const eng::FrameEvent& f) {
            const double dt = lastFrame_ < 0 ? 0 : f.time - lastFrame_;
            lastFrame_ = f.time;
            const auto roots = roots_;
            for (auto& r : roots) r->update(dt);
        });
        h.engine().addTouchListener([this](const eng::TouchEvent& e) {
            const auto roots = roots_;
            for (auto& r : roots)
                if (r->onTouch(e)) return true;
            return false;
        });
    }
    ~GuiTest() override;

    static EngineHarness::Config config() {
        EngineHarness::Config c;
        c.resourceDir = GuiTestResourceDir();
        return c;
    }

    template <class T = gui::Control>
    std::shared_ptr<T> loadRoot(Value::Function onOpened = {}) {
        auto r = gui::Control::loadControl<T>(std::move(onOpened));
        roots_.push_back(r);
        return r;
    }
    static gui::Touch touch(eng::TouchEvent::Phase phase, float x, float y, float x0 = -1, float y0 = -1) {
        gui::Touch t;
        t.phase = phase;
        t.x = x;
        t.y = y;
        t.xStart = x0 < 0 ? x : x0;
        t.yStart = y0 < 0 ? y : y0;
        return t;
    }

    EngineHarness h;
    std::shared_ptr<GuiTestHost> host;

private:
    std::vector<gui::ControlPtr> roots_;
    double lastFrame_ = -1;
};

using Phase = eng::TouchEvent::Phase;
