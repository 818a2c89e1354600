#pragma once
// Base of the credits and rating screens: a block of wrapped text the player pushes up and
// down with a finger, between a backdrop below it and frames and buttons above it. The
// groups and the text's offset live for the run, so a later visit shows the text where the
// last one left it; the text block itself lives for one visit.
#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/Events.h"
#include "frame/BaseLib.h"
#include "frame/CGameState.h"
#include "screens/CTextLayer.h"

class CTextScreen : public CGameState {
public:
    // A drag starts only strictly inside this area; it may then go anywhere.
    static constexpr HitRect kDragArea{{100, 55}, {400, 244}};
    // Each move adds this fraction of the finger's whole way from where the touch began.
    static constexpr float kDragDivisor = 15;

    void init() override;
    void onMove(const eng::TouchEvent& e) override;

    // The text offset after a step from `offset` between the two limits. A limit stops the
    // text, and a step never moves it against the finger: a text left outside its limits
    // (a short one, or one the last visit left there) waits until a step brings it back.
    static float StepOffset(float offset, float step, float upLimit, float downLimit);

    float textOffset() const { return sg_list ? sg_list->y : 0; }

    eng::GroupPtr sg_topBg, sg_bottomBg, sg_list;
    HitRect listActiveBound = kDragArea;
    std::unique_ptr<CTextLayer> text;
    float scrollUpLimit = 0, scrollDownLimit = 0;

protected:
    // The visit's text block from the text key: size 28 in the game's font, its limits from
    // its top: the upper one `upMargin` above it, the lower one `downMargin` below the top
    // less the block's height.
    void MakeText(const std::string& key, float top, float upMargin, float downMargin);
    void DisposeText();
};
