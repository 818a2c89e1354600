#pragma once
// Registers every screen class with the state manager under its state name, in the order the
// manager makes them.
void RegisterScreens();
