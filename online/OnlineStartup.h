#pragma once
// Hooks the online services into the start-up: the more-games catalogue is read with the
// other modules, the advert manager is made and set up with the advert table, and both go
// at shut-down. The program calls this before StartGame, on every boot.
void InstallOnlineServices();
