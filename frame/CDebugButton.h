#pragma once
// A plain grey text button of the debug menu. Unlike every other widget of the game it listens
// for touches itself, and never claims them: the same touch goes on to the game, where the
// open menu keeps began touches from the screen.
//
// Push button: a began touch on it presses it; an ended touch on it while pressed fires the
// callback. Toggle: the same, and the release flips `checked` first. A touch that ends anywhere
// else only releases the press. Touches are only seen while the button is on stage.
#include <functional>
#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"

namespace eng {
class Engine;
}

class CDebugButton : public std::enable_shared_from_this<CDebugButton> {
public:
    using Callback = std::function<void(const eng::TouchEvent& e, CDebugButton& sender)>;

    // Centred on (x, y) of the parent; the label in the system font at 24 points.
    static std::shared_ptr<CDebugButton> create(eng::Group* parent, const std::string& text, float x, float y,
                                                float w, float h, Callback callback, bool isToggle = false,
                                                bool checked = false);
    ~CDebugButton();
    CDebugButton(const CDebugButton&) = delete;
    CDebugButton& operator=(const CDebugButton&) = delete;

    // Removes the pictures and stops listening.
    void dispose();

    // True when the point lies on the button's rectangle and the button is on stage.
    bool isUnder(float x, float y) const;

    eng::GroupPtr group;
    std::shared_ptr<eng::Rect> rect;
    std::shared_ptr<eng::Text> label;
    std::string text;
    bool isToggle = false;
    bool pressed = false;
    bool checked = false;

private:
    CDebugButton() = default;
    void onTouchEvent(const eng::TouchEvent& e);
    void showLook(bool lit);

    Callback callback_;
    int listenerId_ = 0;
    eng::Engine* engine_ = nullptr;
    eng::Lifetime life_;
};

using CDebugButtonPtr = std::shared_ptr<CDebugButton>;
