#pragma once
// The sound table: effects by name (`name` is the file under "sounds/"), and the music
// entries Level1..LevelN, one per level, and Holl1..Holl6 (`name`, `volume`, `musicSpeed`,
// `music` true).
#include <vector>

#include "frame/Value.h"

extern Value SoundData;

// Fills SoundData (start-up).
void MakeSoundData();
// The speeds of the levels' music in playing order, as the level files give them: the
// entries Level1..LevelN, made now when the table exists and by every MakeSoundData after.
void SetLevelMusic(const std::vector<double>& speeds);
