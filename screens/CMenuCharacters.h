#pragma once
// The rating screen's decorations, by build variant: in the standard variant six animated
// fruit and creature figures around the edges, one of which fidgets now and then; in the
// seasonal variant one picture over the whole screen; in any other variant nothing.
#include <memory>
#include <vector>

#include "anim/CAnimObject.h"
#include "engine/Display.h"
#include "engine/TextureCache.h"

class CMenuCharacters {
public:
    // Fidget states of the standard variant; None elsewhere.
    enum State { None = 0, DrawWait = 1, Waiting = 2, Fidget = 3 };

    static constexpr int kMinWaitMs = 1000;
    static constexpr int kMaxWaitMs = 3000;

    // secondBanana: the banana figure of the other look, a little lower.
    explicit CMenuCharacters(bool secondBanana = false);
    ~CMenuCharacters();
    CMenuCharacters(const CMenuCharacters&) = delete;
    CMenuCharacters& operator=(const CMenuCharacters&) = delete;

    void dispose();
    // Once a frame, with the step in milliseconds.
    void Update(double dt);

    // The figures, in the order they were made (standard variant).
    std::vector<CAnimObjectPtr> characters;
    // The seasonal picture, on the stage above every layer.
    std::shared_ptr<eng::Image> picture;
    int state = None;
    double time = 0;

private:
    // The figures' sheets stay decoded while the characters are shown.
    std::shared_ptr<eng::TextureCache::Hold> pictures_;
};
