#pragma once
// Scripted input: one command a line, times in ms of the game clock.
//   at MS tap X Y | at MS down X Y | at MS move X Y | at MS up X Y
//   at MS key back|menu down|up | at MS shot FILE
// Blank lines are ignored, and so is a line from a word that starts with # to its end.
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, Key, Shot };
    Kind kind;
    double at = 0;
    float x = 0, y = 0;
    std::string key, phase, file;
    int line = 0;
};

// Parses a script. On a malformed line returns nothing and sets `error` to
// "FILE:LINE: what is wrong".
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, const std::string& fileName,
                                                      std::string& error);

}  // namespace eng
