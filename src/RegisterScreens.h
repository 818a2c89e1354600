#pragma once
// Registers every screen class with the state manager under its state name.
void RegisterScreens();
