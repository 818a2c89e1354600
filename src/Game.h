#pragma once
// Builds the game on a fresh engine, once, before the first frame.
#include <string>

#include "engine/Engine.h"
#include "engine/Options.h"

// Reads what the game cannot start without, from the resource folder: the levels, and the
// creatures' sprite sets that their records name. False, with one line in `error`, when a
// file is wrong or missing, a record is wrong, or the options ask for a level the table has
// not. Levels already read (a tool's own) stay.
bool PrepareGame(const eng::Options& options, std::string& error);

// Prepares the game when that was not done (a failure is logged), then boots it.
void bootGame(eng::Engine& engine, const eng::Options& options);
