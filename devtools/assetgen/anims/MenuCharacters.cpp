#include "SetDef.h"

namespace animgen {

void addMenuSets(std::vector<SetDef>&) {}

}  // namespace animgen
