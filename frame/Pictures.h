#pragma once
// Placing pictures and removing display objects, for every screen and the level: pictures
// come through the resolution-aware loader (newImageRectx2) and go into a group (nullptr:
// they stay on the stage). A missing file gives nullptr, already logged by name.
#include <memory>
#include <string>

#include "engine/Display.h"

// A picture from a resource path, w by h points, its top-left corner at (x, y). nullptr for
// an empty path too.
std::shared_ptr<eng::Image> placeImage(eng::Group* group, const std::string& path, float w, float h, float x,
                                       float y);
// The same for a file under "data/sprites/".
std::shared_ptr<eng::Image> placeSprite(eng::Group* group, const std::string& file, float w, float h, float x,
                                        float y);
// A picture under "data/sprites/" centred on (x, y).
std::shared_ptr<eng::Image> centreSprite(eng::Group* group, const std::string& file, float w, float h, float x,
                                         float y);

// Makes the object's top-left corner its reference point and puts that corner at (x, y).
void placeTopLeft(eng::DisplayObject& obj, float x, float y);

// Removes a display object held in a slot from its group and clears the slot.
template <class T>
void removeDisplay(std::shared_ptr<T>& slot) {
    if (slot) slot->removeSelf();
    slot.reset();
}
