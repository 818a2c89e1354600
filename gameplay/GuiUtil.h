#pragma once
// Small helpers of the in-level display: pictures and texts placed by their top-left corner.
#include <memory>
#include <string>

#include "engine/Display.h"

// A picture (name under the pictures folder) w by h with its top left at (x, y) in `group`
// (nullptr: the stage). nullptr when the picture is missing.
std::shared_ptr<eng::Image> placePicture(eng::Group* group, const std::string& file, float w, float h, float x,
                                         float y);
// The same picture centred on (x, y).
std::shared_ptr<eng::Image> centrePicture(eng::Group* group, const std::string& file, float w, float h, float x,
                                          float y);
// Removes a display object held in a slot and clears the slot.
template <class T>
void removeDisplay(std::shared_ptr<T>& slot) {
    if (slot) {
        slot->removeSelf();
        slot.reset();
    }
}
