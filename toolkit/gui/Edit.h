#pragma once
// A single-line text field (see TextField for the widget's stand-in).
#include "toolkit/gui/TextField.h"

namespace gui {

class Edit : public TextField {
public:
    using TextField::TextField;
    bool _createText() override;
};

}  // namespace gui
