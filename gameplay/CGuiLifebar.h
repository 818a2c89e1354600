#pragma once
// The life bar: a heart and a green bar whose middle stretches with the health left.
#include <memory>

#include "engine/Display.h"

class CGuiLifebar {
public:
    CGuiLifebar(float x, float y, double fullHealth);
    ~CGuiLifebar();

    void RecalcBar(double health);
    void dispose();

    double fulLife;
    double lineFull = 52;
    double zoomCoof;
    float lineStart;
    std::shared_ptr<eng::Image> plank, heart, frame, bar1, bar2, bar3;
};
