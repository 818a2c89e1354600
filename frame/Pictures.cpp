/*
 * Loads pictures at the right resolution, inserts them into a group and positions them.
 * placeSprite() adds the sprites folder and hands over to placeImage(), while centreSprite()
 * leaves the reference point as the loader set it.
 */
#include "frame/Pictures.h"

#include "frame/BaseLib.h"
#include "frame/Globals.h"

void placeTopLeft(eng::DisplayObject& obj, float x, float y) {
    // Set before the coordinates, which are meant for the corner.
    obj.setReferencePoint(eng::RefPoint::TopLeft);
    obj.x = x;
    obj.y = y;
}

std::shared_ptr<eng::Image> placeImage(eng::Group* group, const std::string& path, float w, float h, float x,
                                       float y) {
    if (path.empty()) return nullptr;
    auto img = newImageRectx2(path, w, h);
    // Callers get nullptr for a picture that failed to load and must check before using it.
    if (!img) return nullptr;
    if (group) group->insert(img);
    placeTopLeft(*img, x, y);
    return img;
}

std::shared_ptr<eng::Image> placeSprite(eng::Group* group, const std::string& file, float w, float h, float x,
                                        float y) {
    return placeImage(group, spritesPath + file, w, h, x, y);
}

std::shared_ptr<eng::Image> centreSprite(eng::Group* group, const std::string& file, float w, float h, float x,
                                         float y) {
    auto img = newImageRectx2(spritesPath + file, w, h);
    if (!img) return nullptr;
    if (group) group->insert(img);
    img->x = x;
    img->y = y;
    return img;
}
