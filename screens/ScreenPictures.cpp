/*
 * Makes pictures and buttons for the menu screens, placed by their top-left corners. NewSpriteAt
 * only adds the sprite folder and leaves loading, grouping and placing to NewPictureAt.
 */
#include "screens/ScreenPictures.h"

#include "frame/BaseLib.h"
#include "frame/Globals.h"

void PlaceTopLeft(eng::DisplayObject& obj, float x, float y) {
    // The reference point comes first, so that the x and y set after it are the corner's position
    // and not that of another point of the object.
    obj.setReferencePoint(eng::RefPoint::TopLeft);
    obj.x = x;
    obj.y = y;
}

std::shared_ptr<eng::Image> NewSpriteAt(eng::Group& group, const std::string& file, float x, float y, float w,
                                        float h) {
    return NewPictureAt(group, spritesPath + file, x, y, w, h);
}

std::shared_ptr<eng::Image> NewPictureAt(eng::Group& group, const std::string& path, float x, float y, float w,
                                         float h) {
    // An empty path means no picture is wanted, so the loader is not called; callers must expect
    // nullptr here as well as for a failed load.
    if (path.empty()) return nullptr;
    auto img = newImageRectx2(path, w, h);
    if (!img) return nullptr;
    group.insert(img);
    PlaceTopLeft(*img, x, y);
    return img;
}

CButtonPtr NewMenuButton(eng::Group& group, float x, float y, const std::string& normal, float w, float h,
                         const std::string& pressed, float pw, float ph, const eng::Lifetime& owner,
                         std::function<void()> onPress) {
    CButton::Params p;
    p.imgFileName1 = spritesPath + normal;
    p.img1w = w;
    p.img1h = h;
    // Without a pressed picture the second set of parameters keeps its defaults.
    if (!pressed.empty()) {
        p.imgFileName2 = spritesPath + pressed;
        p.img2w = pw;
        p.img2h = ph;
    }
    p.x = x;
    p.y = y;
    p.displayGroup = &group;
    // Held weakly: the button must not prolong its owner's life.
    p.handle = owner.weak();
    p.callback = [fn = std::move(onPress)](CButton&, const Value&) {
        if (fn) fn();
    };
    return CButton::create(p);
}

void DisposeButton(CButtonPtr& btn) {
    // The caller's own pointer is cleared, so a second call finds nothing to dispose.
    if (btn) btn->dispose();
    btn.reset();
}
