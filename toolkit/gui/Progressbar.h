#pragma once
// Builds a progress bar on a control the caller gives: up to 14 dots between two end caps,
// with a "% Completed" caption. Not itself a control: it keeps the bar image it built and
// rebuilds the bar's contents on every setIndicator.
#include <memory>
#include <string>

#include "toolkit/gui/Control.h"

namespace gui {

class Image;

class Progressbar {
public:
    // A holder that is not a control gives an empty bar (and a logged error line).
    static std::shared_ptr<Progressbar> create(const Value& description, const ControlPtr& holder);

    // The bar's own merge: every table key by key.
    static void initParams(const Value& source, const Value& target) { Control::initParams(source, target); }
    void setIndicator(double percent);
    void setVisible(bool flag);
    void dispose();

    std::string name;
    double persent = 0;
    Value background, corner, point, label, label_white;
    std::shared_ptr<Image> progressbar;
};

}  // namespace gui
