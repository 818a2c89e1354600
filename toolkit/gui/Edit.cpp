/*
 * Creates the text field's widget and fills it from text_params; when makeWidget fails, none of
 * the other settings is applied.
 */
#include "toolkit/gui/Edit.h"

#include "engine/Engine.h"

namespace gui {

bool Edit::_createText() {
    const Value d = text_params;
    float size = float(d["size"].asNumber(0));
    // On iOS the described size is ignored.
    if (eng::engine().device().isIOS()) size = 20;
    if (!makeWidget(size > 0 ? size : 15)) return false;
    if (d["align"].isString()) alignment = d["align"].asString();
    isSecure = d["isSecure"].isTrue();
    if (d["text"].isString()) setText(d["text"].asString());
    if (d["inputType"].isString()) inputType = d["inputType"].asString();
    return true;
}

}  // namespace gui
