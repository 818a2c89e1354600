/*
 * Builds the bar picture once and refills it whenever a new percentage is set. create merges the
 * caller's description over default part tables, keeps the merged parts as templates, adds the
 * picture to the holder and draws the first state through setIndicator. setIndicator removes the
 * old children and makes new ones from copies of the templates, so no part carries over between
 * calls. Without a holder the picture pointer stays empty and the methods return at once.
 */
#include "toolkit/gui/Progressbar.h"

#include <cmath>

#include "frame/Log.h"
#include "toolkit/gui/Image.h"
#include "toolkit/gui/Label.h"
#include "toolkit/tools/Game.h"
#include "toolkit/tools/tools.h"

namespace gui {

namespace {

// Merging into an empty table gives a separate one. setIndicator writes x and text into such
// copies; without them the stored templates would change.
Value copyOf(const Value& d) {
    Value c = Value::table();
    Control::initParams(d, c);
    return c;
}

}  // namespace

std::shared_ptr<Progressbar> Progressbar::create(const Value& description, const ControlPtr& holder) {
    auto bar = std::make_shared<Progressbar>();
    if (!holder) {
        print(Value("PROGRESSBAR ERROR Need GUI object"), PrintTypes::error);
        return bar;
    }
    const Value d = description.isTable() ? description : Value::table();
    const std::string dir = tools::Game::guiPath().PROGRESSBAR;
    bar->name = d["name"].isString() ? d["name"].asString() : "progressbar_" + std::to_string(tools::random(1, 1000));
    const double w = 178;
    // The left cap sits 14 inside the bar's left edge, measured from the centre: -178 / 2 + 14 =
    // -75. The dots in setIndicator count from the same -75, so a new width affects both places.
    const double capX = -w / 2 + 14;
    Value fields = Value::table({{"persent", 0},
                                   {"background", Value::table({{"name", bar->name},
                                                                 {"x", 240},
                                                                 {"y", 20},
                                                                 {"width", w},
                                                                 {"height", 36},
                                                                 {"isVisible", true},
                                                                 {"src", dir + "progressbar_bg.png"},
                                                                 {"referencePoint", eng::RefPoint::Center}})},
                                   {"corner", Value::table({{"name", "corner_left"},
                                                             {"x", capX},
                                                             {"y", -1},
                                                             {"width", 10},
                                                             {"height", 20},
                                                             {"isVisible", true},
                                                             {"src", dir + "progressbar_corner.png"},
                                                             {"referencePoint", eng::RefPoint::Center}})},
                                   {"point", Value::table({{"x", capX},
                                                            {"y", -1},
                                                            {"width", 10},
                                                            {"height", 20},
                                                            {"isVisible", true},
                                                            {"src", dir + "progressbar_point.png"},
                                                            {"referencePoint", eng::RefPoint::Center}})},
                                   {"label", Value::table({{"x", 0},
                                                            {"y", -3},
                                                            {"font_size", 14},
                                                            {"color", Value::rgba(0, 0, 0)},
                                                            {"referencePoint", eng::RefPoint::Center}})},
                                   {"label_white", Value::table({{"x", -1},
                                                                  {"y", -4},
                                                                  {"font_size", 14},
                                                                  {"color", Value::rgba(255, 255, 255)},
                                                                  {"referencePoint", eng::RefPoint::Center}})}});
    // The merge comes after the defaults and before the members are read, so a description can
    // replace one value, such as the label's font_size, and keep the rest.
    initParams(d, fields);
    bar->persent = fields["persent"].asNumber(0);
    bar->background = fields["background"];
    bar->corner = fields["corner"];
    bar->point = fields["point"];
    bar->label = fields["label"];
    bar->label_white = fields["label_white"];
    bar->progressbar = Control::create<Image>(bar->background);
    holder->add(bar->progressbar);
    bar->setIndicator(bar->persent);
    return bar;
}

void Progressbar::setIndicator(double p) {
    if (!progressbar) return;
    progressbar->removeAllChildren();
    progressbar->add(Control::create<Image>(copyOf(corner)));

    auto right = Control::create<Image>(copyOf(corner));
    // The copy still carries the left cap's name; renaming it lets the search below find this one.
    // One picture serves both ends, mirrored by xScale -1.
    right->name = "corner_right";
    if (right->img) {
        right->img->xScale = -1;
        right->img->x = progressbar->width / 2 + 59;
    }
    right->setVisible(false);
    progressbar->add(right);

    // Rounding up shows a dot even for 1 percent (0.14 becomes 1); 50 gives 7, 100 gives 14 and 0
    // gives none. The 14 dots stand 10 apart, from -65 to 65.
    const int dots = int(std::ceil(14 * p / 100));
    for (int i = 1; i <= dots; ++i) {
        Value d = copyOf(point);
        d.set("x", -75 + 10 * i);
        progressbar->add(Control::create<Image>(d));
    }
    // The dots are complete before the end: 93 percent gives 13.02, rounded up to 14. The right
    // cap is therefore what marks 100.
    if (p >= 100)
        if (auto cap = progressbar->findByName("corner_right")) cap->setVisible(true);

    const std::string caption = numberToString(p) + "% Completed";
    Value black = copyOf(label), white = copyOf(label_white);
    black.set("text", caption);
    white.set("text", caption);
    // Order matters: the black text goes in first, and the white one, one unit further left and
    // up, covers it and leaves a shadow edge.
    progressbar->add(Control::create<Label>(black));
    progressbar->add(Control::create<Label>(white));
}

void Progressbar::setVisible(bool flag) {
    if (progressbar) progressbar->setVisible(flag);
}

void Progressbar::dispose() {
    if (!progressbar) return;
    progressbar->removeAllChildren();
    progressbar->dispose();
}

}  // namespace gui
