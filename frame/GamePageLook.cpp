#include "frame/GamePageLook.h"

#include "frame/BaseLib.h"
#include "frame/Globals.h"

namespace {

// A picture of the sprites folder with its double-resolution twin at the double picture scale.
eng::PageLook::Picture sprite(const std::string& name) {
    const std::string path = spritesPath + name;
    return {path, g_scale == 2 ? TwinFileName(path, 2) : ""};
}

}  // namespace

eng::PageLook GamePageLook() {
    eng::PageLook look;
    look.font = g_font;
    look.paper = sprite("Web/page.png");
    look.strip = sprite("Web/banner.png");
    look.picture = sprite("Web/trophy.png");
    look.button = sprite("Web/button.png");
    return look;
}
