#pragma once
// The modal question: background, question picture and up to three image buttons (yes, no,
// middle). The answer reaches the callback as true, false or 2. Its owner forwards the began
// and ended touches to it alone while it is open, and disposes it when the answer comes:
// disposing from inside the callback is safe.
#include <functional>
#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/Events.h"
#include "frame/CButton.h"
#include "frame/Value.h"

class CYesNoPopup : public std::enable_shared_from_this<CYesNoPopup> {
public:
    using Callback = std::function<void(CYesNoPopup& popup, const Value& answer)>;

    // Positions of the parts are relative to (x, y). Button pictures: the prefix followed by
    // "Disabled.png" for yes and no, by ".png" for the middle button. An empty prefix leaves
    // that button out (yes and middle are optional).
    struct Params {
        float x = 0, y = 0;
        std::string background;
        float backgroundW = 0, backgroundH = 0;
        std::string text;
        float textX = 0, textY = 0, textW = 0, textH = 0;
        std::string yes;
        float YesX = 0, YesY = 0, YesW = 0, YesH = 0;
        std::string no;
        float NoX = 0, NoY = 0, NoW = 0, NoH = 0;
        std::string middle;
        float middleX = 0, middleY = 0, middleW = 0, middleH = 0;
        Callback callback;
        // The owner: when set and gone, the callback is not called.
        std::weak_ptr<void> handle;
    };

    static std::shared_ptr<CYesNoPopup> create(const Params& params);

    ~CYesNoPopup();
    void init(const Params& params);
    void dispose();
    void onTouch(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);
    void YesPressed();
    void NoPressed();
    void MiddlePressed();

    std::weak_ptr<void> handle;
    bool hasHandle = false;
    Callback callback;
    std::shared_ptr<eng::Image> bg, text;
    CButtonPtr btnYes, btnNo, btnMiddle;
    bool pressed = false;

private:
    void answer(const Value& v);
    bool disposed_ = false;
};

using CYesNoPopupPtr = std::shared_ptr<CYesNoPopup>;
