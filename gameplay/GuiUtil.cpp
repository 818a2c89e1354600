/*
 * Makes pictures under the pictures folder and places them; when none can be made, both functions
 * return before touching the group.
 */
#include "gameplay/GuiUtil.h"

#include "frame/BaseLib.h"
#include "frame/Globals.h"

std::shared_ptr<eng::Image> placePicture(eng::Group* group, const std::string& file, float w, float h, float x,
                                         float y) {
    auto img = newImageRectx2(spritesPath + file, w, h);
    if (!img) return nullptr;
    if (group) group->insert(img);
    // Makes x and y mean the corner; centrePicture leaves the point as created, so there they mean
    // the middle.
    img->setReferencePoint(eng::RefPoint::TopLeft);
    img->x = x;
    img->y = y;
    return img;
}

std::shared_ptr<eng::Image> centrePicture(eng::Group* group, const std::string& file, float w, float h, float x,
                                          float y) {
    auto img = newImageRectx2(spritesPath + file, w, h);
    if (!img) return nullptr;
    if (group) group->insert(img);
    img->x = x;
    img->y = y;
    return img;
}
