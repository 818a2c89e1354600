// The families of sprite sets. A new family (say the scenery of another backdrop, in
// Scenery<Backdrop>.cpp) is an add function declared in SetDef.h, a line here and its file
// in CMakeLists.txt; its objects are placed in a level by the level's file in data/levels/.
#include "SetDef.h"

namespace animgen {

std::vector<SetDef> catalogue()
{
    std::vector<SetDef> out;
    addFruitSets(out);
    addFlySet(out);
    addWormSet(out);
    addBiterSets(out);
    addEffectSets(out);
    addOrchardScenery(out);
    addTownScenery(out);
    addEmbankmentScenery(out);
    addNightGardenScenery(out);
    addFarmyardScenery(out);
    addGreenhouseScenery(out);
    addMenuSets(out);
    return out;
}

}  // namespace animgen
