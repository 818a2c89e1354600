#pragma once
// Runs the program: parses the options, makes the engine (window or headless), boots the
// game, runs frames until the window closes, the game quits or --frames is reached, then
// writes --screenshot.
#include <functional>

#include "engine/Options.h"

namespace eng {

class Engine;

// `boot` builds the game on the fresh engine; it runs once, before the first frame.
int runApp(int argc, char** argv, const std::function<void(Engine&, const Options&)>& boot);

}  // namespace eng
