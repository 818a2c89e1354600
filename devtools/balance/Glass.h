#pragma once
// What the cracks on the glass hide. The crack pictures are painted, by their own pixels'
// alpha, into a coverage map of the screen (two samples a point each way, the crack
// pictures' own pixel density), as the renderer would lay them over the level: where
// cracks overlap, each covers what the others left. A thing's covered share is then the
// mean coverage over its box.
//
// Cracks only ever pile up during a level and never move, so each one is painted once, when
// it first shows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"

namespace balance {

// The play area: the screen less the strips the level shows over it for the whole of play
// (the clock, life bar, target counters and pause button along the top, the weapon buttons
// down the right, the banner along the bottom).
bool InPlayArea(float x, float y);

class Glass {
public:
    Glass();

    // Takes in the crack pictures of the cracks group that are new since the last call (all
    // of them again when the group no longer starts with the ones seen before).
    void look(const eng::Group& cracks);

    // The share of a box on the screen that the cracks cover, 0 to 1; the part of the box
    // off the screen counts as clear.
    double covered(const eng::Bounds& box) const;
    // The share of the play area that the cracks cover.
    double playAreaShare() const;
    int cracks() const { return int(known_.size()); }

private:
    struct Alpha {
        int w = 0, h = 0;
        std::vector<float> a;  // 0 to 1, row by row
    };
    static const Alpha& alphaOf(const std::string& path);
    void paint(const eng::Image& crack);
    void sum();
    void clear();

    std::vector<float> cover_;  // per sample, 0 to 1
    std::vector<double> sums_;  // summed-area table of cover_, one row and column wider
    std::vector<std::weak_ptr<eng::DisplayObject>> known_;
    double playArea_ = 0;       // samples in the play area
    double playCovered_ = 0;
};

}  // namespace balance
