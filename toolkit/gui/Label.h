#pragma once
// A text control of one or several lines, translated through the host's text lookup, with
// alignment, a shadow copy and a vertical correction by device.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/gui/Control.h"

namespace gui {

class Label : public Control {
public:
    using Control::Control;
    using Control::dispose;

    void initialize(const Value& description) override;
    void setColor(const Value& color);
    // true: the texts go at once; the base then closes without a callback.
    void dispose(bool removeTextsNow);
    void dispose(Function callback = {}) override;
    void _dispose();
    // A text (split at line breaks) or a list table of lines.
    void setText(const Value& text);
    float getFixY(float y, float size) const;
    // The shown text of a one-line label; nothing for several lines.
    std::optional<std::string> getText() const;

    bool translate = true;
    std::string font_name;
    std::optional<float> font_size;
    Value color;
    float dy = 0;
    bool shadow = false;
    Value shadow_color;
    std::optional<std::string> align;
    std::optional<float> linePadding;
    std::vector<std::shared_ptr<eng::Text>> txt;
    std::vector<std::shared_ptr<eng::Text>> shadow_text;
    bool multiLine = false;
};

}  // namespace gui
