#include "SetDef.h"

namespace animgen {

std::vector<SetDef> catalogue()
{
    std::vector<SetDef> out;
    addFruitSets(out);
    addCreatureSets(out);
    addEffectSets(out);
    addSceneSets(out);
    addMenuSets(out);
    return out;
}

}  // namespace animgen
