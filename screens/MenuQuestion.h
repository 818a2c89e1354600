#pragma once
// The yes/no questions of the menu screens: a panel with the question picture above two
// answers. The main menu lays out its own two questions; the options and high-score
// screens ask theirs (reset, restart) alike.
#include <functional>
#include <string>

#include "engine/Lifetime.h"
#include "frame/CYesNoPopup.h"
#include "frame/Value.h"

// Where a question's parts lie inside its panel.
struct QuestionLayout {
    float textX, textY, textW, textH;
    float yesX, yesY, yesW, yesH;
    float noX, noY, noW, noH;
};
// The reset and restart questions: the question above two small answers.
inline constexpr QuestionLayout kMenuQuestionLayout{70, 60, 302, 116, 140, 170, 34, 28, 240, 170, 25, 22};

struct MenuQuestion {
    // Resource paths of the panel and the question picture; the answers are picture stems
    // (the popup adds "Disabled.png").
    std::string background, text, yes, no;
    QuestionLayout layout = kMenuQuestionLayout;
};

// Opens the question; `answer` gets true or false, and only while `owner` lives.
CYesNoPopupPtr NewMenuQuestion(const MenuQuestion& q, const eng::Lifetime& owner,
                               std::function<void(const Value&)> answer);

// The reset question as both screens ask it: the in-game panel, the question and the exit
// question's answers, named through the text manager.
MenuQuestion ResetQuestion();
