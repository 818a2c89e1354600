#pragma once
// The yes/no questions of the options and high-score screens (reset, restart): the in-game
// panel with the question picture above two small answers, laid out alike on both screens.
#include <functional>
#include <string>

#include "engine/Lifetime.h"
#include "frame/CYesNoPopup.h"
#include "frame/Value.h"

struct MenuQuestion {
    // Resource paths of the panel and the question picture; the answers are picture stems
    // (the popup adds "Disabled.png").
    std::string background, text, yes, no;
};

// Opens the question; `answer` gets true or false, and only while `owner` lives.
CYesNoPopupPtr NewMenuQuestion(const MenuQuestion& q, const eng::Lifetime& owner,
                               std::function<void(const Value&)> answer);

// The reset question as both screens ask it: the in-game panel, the question and the exit
// question's answers, named through the text manager.
MenuQuestion ResetQuestion();
