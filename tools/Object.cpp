/*
 * Builds the default text from the virtual className() and the object's address, cut to 63
 * characters.
 */
#include "tools/Object.h"

#include <cstdio>

namespace tools {

std::string Object::toString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s: %p", className(), static_cast<const void*>(this));
    return buf;
}

}  // namespace tools
