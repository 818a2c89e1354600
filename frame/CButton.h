#pragma once
// Image push button: a normal picture, an optional pressed picture and a hit area. It does
// not listen for touches: its owner forwards the began and ended touches. A began touch
// inside (strictly) presses it and plays the menu click; the next ended touch releases it,
// wherever the finger is, and fires the callback.
//
// Hold buttons in shared pointers (CButton::create): the callback runs last, with the button
// kept alive for its duration, so an owner may dispose the button from inside its callback.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "frame/BaseLib.h"
#include "frame/Value.h"

class CButton : public std::enable_shared_from_this<CButton> {
public:
    // Called with the button and its `id` (a check box passes its new state instead).
    using Callback = std::function<void(CButton& sender, const Value& id)>;

    struct Params {
        std::string imgFileName1;      // required; a resource path
        float img1w = 0, img1h = 0;
        float x = 0, y = 0;            // top-left corner of both pictures
        std::string imgFileName2;      // pressed look; empty: none
        float img2w = 0, img2h = 0;
        eng::Group* displayGroup = nullptr;  // nullptr: sg_def
        Callback callback;
        // The owner: when set and gone, the callback is not called.
        std::weak_ptr<void> handle;
        Value id;
        // Disabled only by the text "false".
        Value enabled;
        std::string soundName;
        std::string dialogName;
        // Check box only.
        bool checked = false;
        bool mode2 = false;
    };

    static std::shared_ptr<CButton> create(const Params& params);

    virtual ~CButton();
    virtual void init(const Params& params);
    void SetImage(const std::string& file, bool pressed);
    void SetClicableArea(float x1, float y1, float x2, float y2);
    // Answers isTouched.
    bool onTouch(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);
    void Show();
    void Hide();
    void SetXY(float x, float y);
    virtual void onPress();
    void dispose();

    std::shared_ptr<eng::Image> img1, img2;
    eng::Group* displayGroup = nullptr;
    std::weak_ptr<void> handle;
    bool hasHandle = false;
    Callback callback;
    Value id;
    std::string soundName;
    std::string dialogName;
    std::string debugName;
    bool isVisible = true;
    bool enabled = true;
    bool isTouched = false;
    std::optional<HitRect> clicableArea;

protected:
    void fire(const Value& arg);
};

using CButtonPtr = std::shared_ptr<CButton>;

// True when the weak pointer was made from an owner (gone or not).
bool HasOwner(const std::weak_ptr<void>& w);

// A button of a screen: pictures under "data/sprites/" (the pressed one optional: an empty
// name), top-left at (x, y), in `group`; `onPress` runs only while `owner` lives.
CButtonPtr makeButton(eng::Group& group, float x, float y, const std::string& normal, float w, float h,
                      const std::string& pressed, float pw, float ph, const eng::Lifetime& owner,
                      std::function<void()> onPress);
// Disposes a widget held in a slot (a button, a popup), clearing the slot first so that
// whatever the disposal sets off finds it gone.
template <class T>
void disposeHeld(std::shared_ptr<T>& slot) {
    if (auto held = std::exchange(slot, nullptr)) held->dispose();
}
