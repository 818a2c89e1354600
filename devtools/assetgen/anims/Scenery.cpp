#include "SetDef.h"

namespace animgen {

void addSceneSets(std::vector<SetDef>&) {}

}  // namespace animgen
