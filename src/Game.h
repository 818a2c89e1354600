#pragma once
// Builds the game on a fresh engine, once, before the first frame.
#include "engine/Engine.h"
#include "engine/Options.h"

void bootGame(eng::Engine& engine, const eng::Options& options);
