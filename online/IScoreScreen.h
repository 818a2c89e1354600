#pragma once
// What a screen offers the score-server client. The high-score screen needs only the
// position answer; the score-sending screen also takes the posts' outcomes and draws the
// posting page's header.
#include <memory>

#include "frame/Value.h"

enum class ScoreNetwork { Facebook, Twitter };

class IScoreScreen {
public:
    // The world position, written before positionFound(true).
    Value pos;
    // Per-category sums (`levels`, `Fruits`, `Worms`, `Flies`, `Bullets`, `MissedTouch`,
    // `HP`, `Time`, `BGObj`, each a `count` and `scores`) sent with every post.
    Value sumLevels;

    // The visit a request reports to: once it expires (the screen resets its visit
    // lifetime in Leave, or is gone) answers for it are dropped.
    virtual std::weak_ptr<void> scoreVisit() const = 0;

    virtual void positionFound(bool found) = 0;
    virtual void NextState(bool ok) { (void)ok; }
    // Clears any question, removes the page header if one is shown, shows the connecting animation.
    virtual void ShowLoadingPage() {}
    // The posting page's header in the look of its network.
    virtual void CreateCloseButton(ScoreNetwork look) { (void)look; }
    // Removes the page header with its strips, when one is shown.
    virtual void RemoveCloseButton() {}

protected:
    ~IScoreScreen() = default;
};
