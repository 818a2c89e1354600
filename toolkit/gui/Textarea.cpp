/*
 * Fills in missing settings before handing the description to the base class, and builds the
 * widget from the stored table.
 */
#include "toolkit/gui/Textarea.h"

namespace gui {

void Textarea::initialize(const Value& description) {
    Value d = description.isTable() ? description : Value::table();
    if (!d.has("width")) d.set("width", 200);
    if (!d.has("height")) d.set("height", 70);
    if (!d.has("isEditable")) d.set("isEditable", true);
    if (!d.has("size")) d.set("size", 30);
    TextField::initialize(d);
}

bool Textarea::_createText() {
    const Value d = text_params;
    if (!makeWidget(float(d["size"].asNumber(30)))) return false;
    isEditable = d["isEditable"].asBool(true);
    // makeWidget has just cleared the text, so the stored one is set after it.
    if (d["text"].isString()) setText(d["text"].asString());
    return true;
}

}  // namespace gui
