#pragma once
// Builds the game on a fresh engine, once, before the first frame.
#include <string>

#include "engine/Engine.h"
#include "engine/Options.h"

void bootGame(eng::Engine& engine, const eng::Options& options);
// What of the options the game cannot take (a level the table has not), or empty.
std::string checkGameOptions(const eng::Options& options);
