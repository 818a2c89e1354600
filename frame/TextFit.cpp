#include "frame/TextFit.h"

#include <algorithm>

#include "frame/Globals.h"

void shrinkToWidth(eng::Text& text, float size, float width, FitLine keep) {
    const float shown = text.measuredWidth() * text.xScale;
    if (shown <= width || width <= 0) return;
    const float factor = width / shown;
    // Below the text's top, on screen: the line to keep, and the point the scale turns about.
    const float kept = keep == FitLine::Baseline && g_font == "rolina" ? kGameFontBaseline * size
                                                                       : text.measuredHeight() * text.yScale / 2;
    const float pivot = (text.referencePoint().y - text.localBounds().yMin) * text.yScale;
    text.scale(factor, factor);
    text.y += (kept - pivot) * (1 - factor);
}

float fitSize(const std::vector<std::string>& lines, const std::string& font, float size, float width, int scale) {
    if (width <= 0) return size;
    // Blanks at the end of a line take no room that shows.
    std::vector<std::string> shown;
    for (const std::string& line : lines) {
        const size_t end = line.find_last_not_of(' ');
        if (end != std::string::npos) shown.push_back(line.substr(0, end + 1));
    }
    const float drawn = float(std::max(scale, 1));
    auto widestAt = [&](float s) {
        float widest = 0;
        for (const std::string& line : shown)
            widest = std::max(widest, eng::Text(line, font, s * drawn).measuredWidth() / drawn);
        return widest;
    };
    // Glyph widths do not scale exactly with the size, so a few rounds may be needed.
    float s = size;
    for (int round = 0; round < 6; ++round) {
        const float widest = widestAt(s);
        if (widest <= width) break;
        s *= std::min(width / widest, 0.98f);
    }
    return s;
}
