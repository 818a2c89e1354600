/*
 * Formats an object's class name and address, cut at 63 characters.
 */
#include "frame/Object.h"

#include <cstdio>

std::string Object::toString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s: %p", className(), static_cast<const void*>(this));
    return buf;
}
