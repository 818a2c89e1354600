/*
 * Keeps the checked flag and the two pictures in step, since each change of the flag is followed
 * by SetSprite.
 */
#include "frame/CCheckBox.h"

std::shared_ptr<CCheckBox> CCheckBox::create(const Params& params) {
    auto b = std::make_shared<CCheckBox>();
    b->init(params);
    return b;
}

void CCheckBox::init(const Params& params) {
    CButton::init(params);
    isChecked = params.checked;
    mode2 = params.mode2;
    SetSprite();
}

void CCheckBox::SetSprite() {
    if (img1) img1->isVisible = isChecked;
    if (img2) img2->isVisible = !isChecked;
}

void CCheckBox::onPress() {
    if (mode2 && isChecked) return;
    isChecked = !isChecked;
    SetSprite();
    // Fires last, so the callback finds the flag and the pictures already in their new state.
    fire(isChecked);
}

void CCheckBox::Check(bool value) {
    isChecked = value;
    SetSprite();
}
