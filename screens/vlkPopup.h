#pragma once
// The cross-promotion popup of the result screen: a picture of the maker's other game with a
// get-it button and a close button. A release on the middle of the picture counts as get-it.
#include <functional>
#include <memory>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"
#include "frame/Value.h"

class vlkPopup : public std::enable_shared_from_this<vlkPopup> {
public:
    using Callback = std::function<void(const Value& answer)>;

    struct Params {
        // The owner: when set and gone, the callbacks are not called.
        std::weak_ptr<void> handle;
        Callback yesCallback;
        Callback noCallback;
    };

    static std::shared_ptr<vlkPopup> create(Params params);
    ~vlkPopup();

    void init();
    // Removes the picture and both buttons; safe from inside a callback and more than once.
    void dispose();
    void onTouch(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);
    void YesPressed();
    void NoPressed();

    // The other game's page in the store of this platform, opened outside the game.
    static void OpenStorePage();

    std::weak_ptr<void> handle;
    bool hasHandle = false;
    Callback yesCallback, noCallback;
    // A button fired on the current touch.
    bool pressed = false;
    std::shared_ptr<eng::Image> picture;
    CButtonPtr btnGetIt, btnClose;

private:
    explicit vlkPopup(Params params);
    void answer(const Callback& cb, bool v);

    // The buttons call back only while the popup lives.
    eng::Lifetime life_;
};

using vlkPopupPtr = std::shared_ptr<vlkPopup>;
