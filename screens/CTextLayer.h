#pragma once
// A block of text laid out in rows of a fixed width and drawn one text per row into a group.
// Rows are counted in bytes, not glyphs: a row holds width / symbolWidth + 1 bytes and
// prefers to end on a blank or a punctuation mark; a word longer than a row is cut. The byte
// count assumes a narrow face: with a wider one the rows are drawn smaller, in their places.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Events.h"

class CTextLayer {
public:
    // A colour component by component, each 0 to 255.
    struct Colour {
        int r = 0, g = 0, b = 0;
    };

    struct Params {
        float x = 0, y = 0;    // left edge and top of the block
        float width = 0;
        std::string text;
        std::string font;
        float fontSize = 0;
        Colour fontCollor;
        eng::Group* displayGroup = nullptr;  // nullptr: the rows stay on the stage
    };

    // Lays the block out and draws it.
    explicit CTextLayer(const Params& params);
    // The rows go with the block, whether or not dispose ran.
    ~CTextLayer();
    CTextLayer(const CTextLayer&) = delete;
    CTextLayer& operator=(const CTextLayer&) = delete;

    // Removes every row from its group.
    void dispose();
    void onTouch(const eng::TouchEvent& e);

    // The rows of `text` when a row holds at most `rowBytes` bytes (at least one).
    static std::vector<std::string> WrapRows(const std::string& text, int rowBytes);
    static bool IsBreakByte(char c);

    float x = 0, y = 0, width = 0;
    std::vector<std::string> strings;
    float spacing = 5;
    float rowHeight = 0;
    int symbolWidth = 0;
    int rowsCount = 0;
    float height = 0;
    // The font size the rows are drawn at (the given one unless the face is too wide for it).
    float drawnSize = 0;

    // The drawn rows, top to bottom.
    const std::vector<std::shared_ptr<eng::Text>>& rows() const { return rows_; }

private:
    std::vector<std::shared_ptr<eng::Text>> rows_;
};
