#include "screens/CTextLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/BaseLib.h"
#include "frame/Log.h"
#include "frame/TextFit.h"

bool CTextLayer::IsBreakByte(char c) { return c != '\0' && std::strchr(" .,?!:-", c) != nullptr; }

std::vector<std::string> CTextLayer::WrapRows(const std::string& text, int rowBytes) {
    // Positions count from 0 here; `last` is the row's last byte, included.
    const size_t n = size_t(std::max(rowBytes, 1)) - 1;
    const size_t len = text.size();
    std::vector<std::string> rows;
    size_t start = 0;
    while (start < len) {
        size_t last = std::min(start + n, len - 1);
        // A row that would end inside a word ends at the latest break before its last byte
        // instead; with none, the word is cut.
        if (last + 1 < len && !IsBreakByte(text[last + 1])) {
            for (size_t p = last; p-- > start;) {
                if (IsBreakByte(text[p])) {
                    last = p;
                    break;
                }
            }
        }
        rows.push_back(text.substr(start, last - start + 1));
        start = last + 1;
    }
    return rows;
}

CTextLayer::CTextLayer(const Params& p) : x(p.x), y(p.y), width(p.width) {
    rowHeight = p.fontSize + spacing;
    symbolWidth = int(std::floor(p.fontSize / 2.55f));
    // A tiny font would make the row endless; a narrow block still shows a byte a row.
    const int perSymbol = std::max(symbolWidth, 1);
    const int n = std::max(0, int(std::floor(width / float(perSymbol))));
    strings = WrapRows(p.text, n + 1);
    rowsCount = int(strings.size());
    height = rowHeight * float(rowsCount);

    // Rows are counted for a narrow face; a wider one is drawn smaller so that every row
    // stays inside the block. The rows keep their places.
    drawnSize = fitSize(strings, p.font, p.fontSize, width);
    const eng::Color colour{float(p.fontCollor.r) / 255.f, float(p.fontCollor.g) / 255.f,
                            float(p.fontCollor.b) / 255.f, 1};
    for (size_t k = 0; k < strings.size(); ++k) {
        auto t = NewTextWScale(strings[k], x, y + float(k) * rowHeight, p.font, drawnSize);
        t->setTextColor(colour);
        // The group's own points: a block in a scrolled group moves with it.
        if (p.displayGroup) p.displayGroup->insert(t);
        rows_.push_back(std::move(t));
    }
}

CTextLayer::~CTextLayer() { dispose(); }

void CTextLayer::dispose() {
    for (auto& t : rows_)
        if (t) t->removeSelf();
    rows_.clear();
}

void CTextLayer::onTouch(const eng::TouchEvent&) { LogMessage(Value("CTextLayer:onTouch")); }
