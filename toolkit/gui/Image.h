#pragma once
// A picture control: a placeholder for a file that is not there, tint, mirror and rotation.
#include <memory>
#include <string>

#include "engine/Files.h"
#include "toolkit/gui/Control.h"

namespace gui {

class Image : public Control {
public:
    using Control::Control;
    using Control::dispose;

    void initialize(const Value& description) override;
    void dispose(Function callback = {}) override;
    void setImage(const std::string& file);
    void setSize(float w, float h) override;

    std::string src;
    eng::Base base_dir = eng::Base::Resource;
    std::shared_ptr<eng::Image> img;
};

}  // namespace gui
