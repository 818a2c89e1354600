#pragma once
// A multi-line text box, 200 x 70 and editable unless described otherwise, font size 30 by
// default (see TextField for the widget's stand-in).
#include "toolkit/gui/TextField.h"

namespace gui {

class Textarea : public TextField {
public:
    using TextField::TextField;
    void initialize(const Value& description) override;
    bool _createText() override;
    void clear() { setText(""); }
};

}  // namespace gui
