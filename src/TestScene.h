#pragma once
// A small scene that exercises the engine: pictures (rectangles where the pictures are not
// generated yet), a text, a line, a masked group and an animated sprite.
#include "engine/Engine.h"

class TestScene {
public:
    void build(eng::Engine& engine);

private:
    eng::SpritePtr sprite_;
    std::shared_ptr<eng::Text> counter_;
    int taps_ = 0;
};
