#pragma once
// Small helpers the menu screens share for making and removing their pictures.
#include <memory>
#include <string>

#include "engine/Display.h"

// Puts the object's reference point at its top-left corner and that corner at (x, y).
void PlaceTopLeft(eng::DisplayObject& obj, float x, float y);

// A picture from a resource path through the resolution-aware loader, w by h points, its
// top-left corner at (x, y), in `group`. nullptr when the file is missing (already logged).
std::shared_ptr<eng::Image> NewPictureAt(eng::Group& group, const std::string& path, float x, float y, float w,
                                         float h);

// A picture under "data/sprites/" through the resolution-aware loader, w by h points, its
// top-left corner at (x, y), in `group`. nullptr when the file is missing (already logged).
std::shared_ptr<eng::Image> NewSpriteAt(eng::Group& group, const std::string& file, float x, float y, float w,
                                        float h);

// Removes the object from its group (if any) and drops the reference.
template <class T>
void RemovePicture(std::shared_ptr<T>& obj) {
    if (obj) obj->removeSelf();
    obj.reset();
}

#include <functional>

#include "engine/Lifetime.h"
#include "frame/CButton.h"

// An image button with its pictures under "data/sprites/" (the pressed one optional: empty
// name), top-left at (x, y), in `group`. `onPress` runs only while `owner` lives.
CButtonPtr NewMenuButton(eng::Group& group, float x, float y, const std::string& normal, float w, float h,
                         const std::string& pressed, float pw, float ph, const eng::Lifetime& owner,
                         std::function<void()> onPress);

// Disposes the button (if any) and drops the reference.
void DisposeButton(CButtonPtr& btn);
