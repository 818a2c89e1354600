#pragma once
// What the advert modules' tests share: the advert service's calls since a point, and whether
// everything the service drew lies inside one box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "engine/Display.h"
#include "tests/support/engine/EngineHarness.h"

namespace advert_test {

inline std::vector<std::string> callsSince(eng::Ads& ads, size_t from) {
    const auto& all = ads.calls();
    return {all.begin() + long(std::min(from, all.size())), all.end()};
}

// Every visible picture, text and shape lies within `box`; at least one is there.
inline ::testing::AssertionResult drawnOnlyWithin(const EngineHarness& h, const eng::Bounds& box) {
    int drawn = 0;
    for (const eng::DisplayObject* o : h.all(true)) {
        if (o->kind() == eng::DisplayObject::Kind::Group) continue;
        const eng::Bounds b = o->contentBounds();
        if (b.xMin < box.xMin || b.yMin < box.yMin || b.xMax > box.xMax || b.yMax > box.yMax)
            return ::testing::AssertionFailure() << "drawn at " << b.xMin << "," << b.yMin << " - " << b.xMax << ","
                                                 << b.yMax;
        ++drawn;
    }
    if (drawn == 0) return ::testing::AssertionFailure() << "nothing drawn";
    return ::testing::AssertionSuccess();
}

}  // namespace advert_test
