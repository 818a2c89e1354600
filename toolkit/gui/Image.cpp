/*
 * Draws one picture inside the control's group and replaces it on demand. initialize settles the
 * source and folder before setImage builds the picture, then puts tint and mirroring on that
 * object. img is reset whenever the picture is removed or cannot be made, so its users test it
 * first.
 */
#include "toolkit/gui/Image.h"

#include "engine/Engine.h"
#include "frame/Log.h"
#include "toolkit/gui/Button.h"
#include "toolkit/tools/Game.h"

namespace gui {

void Image::initialize(const Value& description) {
    Control::initialize(description);
    src = fields["src"].asString(tools::Game::guiPath().INVISIBLE_IMAGE);
    base_dir = baseDirOf(params["base_dir"]);
    setImage(src);
    const Value tint = params["img_color"];
    if (img && tint.isTable()) {
        img->setFillColor(colorOf(tint));
        display_group->insert(0, img);
        placeByRef(*img, 0, 0);
    }
    const Value flip = params["flip"];
    if (img && flip.isString()) {
        const std::string f = flip.asString();
        if (f == "horisontal") img->xScale = -1;
        if (f == "vertical") img->yScale = -1;
        if (f == "vertical|horisontal" || f == "horisontal|vertical") img->xScale = img->yScale = -1;
    }
}

void Image::setImage(const std::string& file) {
    if (img) img->removeSelf();
    img.reset();
    src = file;
    if (!eng::engine().files().exists(base_dir, src)) {
        // Once a file is missing, pictures of this image come from the resource folder.
        base_dir = eng::Base::Resource;
        src = tools::Game::guiPath().NO_IMAGE;
    }
    // Without a group only src and base_dir change.
    if (!display_group) return;
    img = eng::display::newImageRect(nullptr, src, width, height, base_dir);
    if (!img) {
        print(Value("not found " + src));
        return;
    }
    img->rotation = angle;
    display_group->insert(0, img);
    placeByRef(*img, 0, 0);
}

void Image::setSize(float w, float h) {
    Control::setSize(w, h);
    if (!img) return;
    img->setSize(width, height);
    // The offset from the reference point depends on the size, so the picture is placed again.
    placeByRef(*img, 0, 0);
}

void Image::dispose(Function) {
    // The picture goes at once, before the base starts closing.
    if (img) img->removeSelf();
    img.reset();
    Control::dispose();
}

}  // namespace gui
