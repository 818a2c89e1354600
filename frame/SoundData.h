#pragma once
// The sound table: effects by name (`name` is the file under "sounds/"), and the music
// entries Level1..Level30 and Holl1..Holl6 (`name`, `volume`, `musicSpeed`, `music` true).
#include "frame/Value.h"

extern Value SoundData;

// Fills SoundData (start-up).
void MakeSoundData();
