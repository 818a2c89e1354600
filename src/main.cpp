/*
 * Passes the game's boot and prepare functions to eng::runApp.
 */
#include "engine/App.h"
#include "src/Game.h"

int main(int argc, char** argv) { return eng::runApp(argc, argv, bootGame, PrepareGame); }
