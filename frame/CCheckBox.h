#pragma once
// Two-state toggle on the image button: img1 is the checked look, img2 the unchecked one.
// In radio mode (mode2) a checked box stays checked when pressed and does not call back.
#include <memory>

#include "frame/CButton.h"

class CCheckBox : public CButton {
public:
    // Params.checked and Params.mode2 apply; both pictures are needed.
    static std::shared_ptr<CCheckBox> create(const Params& params);

    void init(const Params& params) override;
    void SetSprite();
    // Inverts the state and calls back with (box, isChecked).
    void onPress() override;
    // Sets the state without calling back.
    void Check(bool value);

    bool isChecked = false;
    bool mode2 = false;
};

using CCheckBoxPtr = std::shared_ptr<CCheckBox>;
