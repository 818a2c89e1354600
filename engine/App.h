#pragma once
// Runs the program: parses the options, lets the game read what it cannot start without,
// makes the engine (window or headless), boots the game, runs frames until the window
// closes, the game quits or --frames is reached, then writes --screenshot.
#include <functional>
#include <string>

#include "engine/Options.h"

namespace eng {

class Engine;

// `prepare` runs once the folders are known, before any window or file is made: false, with
// one line in `error`, stops the start (exit 2), as a bad option does. `boot` builds the game on the fresh engine; it runs
// once, before the first frame.
using Prepare = std::function<bool(const Options&, std::string& error)>;
int runApp(int argc, char** argv, const std::function<void(Engine&, const Options&)>& boot,
           const Prepare& prepare = {});

}  // namespace eng
