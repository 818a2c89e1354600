/*
 * Provides the files, texts and cleanup behind the GuiTest fixture. The first call for the
 * resource folder builds it in the temporary directory, and later calls in the process share it.
 * Texts go through the global language object, which the fixture's destructor resets along with
 * the game instance.
 */
#include "tests/toolkit/gui/GuiTestHost.h"

#include <unistd.h>

#include <filesystem>

#include "toolkit/tools/Language.h"

namespace fs = std::filesystem;

namespace {

struct ResourceDir {
    fs::path root;
    ResourceDir() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("pomvale-gui-res-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        const fs::path res = POMVALE_TEST_RES_DIR;
        fs::copy(res / "fonts", root / "fonts", fs::copy_options::recursive);
        const fs::path picture = res / "data/sprites/Gui/check.png";
        const char* names[] = {
            "gui/no_image.png", "gui/invisible.png", "gui/btn.png", "gui/btn_pressed.png", "gui/btn_disabled.png",
            "gui/prize.png", "gui/new_buttons/icons/close.png", "gui/new_buttons/icons/use.png",
            "gui/new_buttons/bg/green_left.png", "gui/new_buttons/bg/green_center.png",
            "gui/new_buttons/bg/red_left.png", "gui/new_buttons/bg/red_center.png", "gui/masks/mask2.png",
            "gui/masks/mask_in.png", "gui/pics/red_ribbon_popup.png", "gui/pics/close_button.png",
            "gui/progressbar/progressbar_bg.png", "gui/progressbar/progressbar_corner.png",
            "gui/progressbar/progressbar_point.png", "gui/ruletka/wheel.png", "gui/ruletka/up_wheel.png",
            "gui/ruletka/arrow.png", "gui/ruletka/lose_wheel.png", "gui/ruletka/1.png", "gui/ruletka/2.png",
            "gui/ruletka/5.png", "gui/ico/coin.png"};
        for (const char* n : names) {
            fs::create_directories((root / n).parent_path());
            // copy_file throws when the target exists, so a name may stand in the list only once.
            fs::copy_file(picture, root / n);
        }
    }
    ~ResourceDir() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

}  // namespace

std::string GuiTestResourceDir() {
    static ResourceDir dir;
    return dir.root.string();
}

void GuiTestHost::setTexts(std::initializer_list<std::pair<std::string, tools::Language::Translation>> entries) {
    auto main = Value::table();
    for (const auto& [key, t] : entries) {
        auto entry = Value::table({{"VALUE", t.value}});
        // Left out when not given, so that the label's own size applies.
        if (t.fontSize) entry.set("FONT_SIZE", double(*t.fontSize));
        if (t.fontName) entry.set("FONT_NAME", *t.fontName);
        main.set(key, entry);
    }
    // The table has to be supplied under its name before load can find it.
    tools::Language::supply("test", Value::table({{"TXT", Value::table({{"MAIN", main}})}}));
    tools::lang.load("test");
}

GuiTest::~GuiTest() {
    tools::Game::setInst(nullptr);
    tools::lang.data = Value::table();
    tools::Language::clearSupplied();
}
