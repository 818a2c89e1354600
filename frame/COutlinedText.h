#pragma once
// A text with an outline around its letters, as the generated pictures letter their words:
// eight copies in the outline colour around it, under it. Made through NewTextWScale, so it
// is sharp at both picture scales; placed by its top-left corner. With an outline width of 0
// it is the text alone.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"

class COutlinedText {
public:
    COutlinedText(eng::Group& group, const std::string& text, const std::string& font, float size, eng::Color fill,
                  eng::Color outline, float outlineWidth);
    ~COutlinedText();
    COutlinedText(const COutlinedText&) = delete;
    COutlinedText& operator=(const COutlinedText&) = delete;

    void setText(const std::string& text);
    // The size in points, whatever the picture scale.
    void setSize(float size);
    void place(float left, float top);
    void setVisible(bool visible);
    // Above everything else in its group, the outline under the letters.
    void toFront();
    void remove();

    // The letters themselves (their box and baseline are the outlined text's).
    const std::shared_ptr<eng::Text>& text() const { return text_; }

private:
    std::shared_ptr<eng::Text> text_;
    std::vector<std::shared_ptr<eng::Text>> outline_;
    float width_;
};
