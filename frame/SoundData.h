#pragma once
// The sound table: effects by name (`name` is the file under "sounds/"), and the music
// entries Level1..LevelN, one per level, and Holl1..Holl6 (`name`, `volume`, `musicSpeed`,
// `music` true). The frame's own effects are listed here; the game's parts above it add
// theirs (the creatures' sounds come from their records).
#include <string>
#include <vector>

#include "frame/Value.h"

extern Value SoundData;

// Fills SoundData (start-up).
void MakeSoundData();
// The speeds of the levels' music in playing order, as the level files give them: the
// entries Level1..LevelN, made now when the table exists and by every MakeSoundData after.
void SetLevelMusic(const std::vector<double>& speeds);
// An effect of a part above the frame: made now when the table exists and by every
// MakeSoundData after. An entry given again takes the later file.
void addSoundEffect(const std::string& entry, const std::string& file);
