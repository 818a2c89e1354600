#pragma once
// Runs the program: parses the options, makes the engine (window or headless), boots the
// game, runs frames until the window closes, the game quits or --frames is reached, then
// writes --screenshot.
#include <functional>
#include <string>

#include "engine/Options.h"

namespace eng {

class Engine;

// `boot` builds the game on the fresh engine; it runs once, before the first frame. `check`
// sees the options first and names what the game cannot take (empty when it takes them):
// the run then stops there, as for a bad option.
int runApp(int argc, char** argv, const std::function<void(Engine&, const Options&)>& boot,
           const std::function<std::string(const Options&)>& check = {});

}  // namespace eng
