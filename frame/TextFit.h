#pragma once
// Fitting texts to the room they have: one text shrunk to a width, or the one size at which
// several lines fit.
#include <string>
#include <vector>

#include "engine/Display.h"

// The game font's baseline below the top of its line, per point of size.
inline constexpr float kGameFontBaseline = 0.855f;

// What a shrunk text keeps in its place besides its reference point's x (the left end of a
// text made by NewTextWScale, the middle of a centred one).
enum class FitLine {
    Middle,    // the middle of its line
    Baseline,  // its baseline in the game font; the middle of its line in any other
};

// Shrinks a text made by NewTextWScale at `size` points when it is wider than `width`; its
// reference point may have been moved since.
void shrinkToWidth(eng::Text& text, float size, float width, FitLine keep);

// The size at which the widest of the lines, its trailing blanks left out, fits `width`:
// `size` itself when it already does. The lines are measured as texts drawn at `scale`
// times the size and scaled back (NewTextWScale at that picture scale); 1 measures them at
// the size itself.
float fitSize(const std::vector<std::string>& lines, const std::string& font, float size, float width,
              int scale = 1);
