#include "SetDef.h"

namespace animgen {

void addCreatureSets(std::vector<SetDef>&) {}

}  // namespace animgen
