#pragma once
// Every level, by backdrop; each is a row in its backdrop's file. To add a level: write its
// row there, declare it here and give it its place in the playing order (gameplay/LevelData.cpp),
// which is also its number.
#include "gameplay/levels/LevelRow.h"

namespace levels {

// Orchard.cpp
LevelRow orchardFruits();
LevelRow orchardWorms();
LevelRow orchardFlies();
LevelRow orchardSwarm();
LevelRow orchardSplits();
LevelRow orchardHarvest();

// Town.cpp
LevelRow townBiters();
LevelRow townSplits();
LevelRow townHoldOut();
LevelRow townToughBeetles();
LevelRow townCrowd();
LevelRow townStand();

// Embankment.cpp
LevelRow embankmentWasps();
LevelRow embankmentGroundWorms();
LevelRow embankmentEndurance();
LevelRow embankmentStings();
LevelRow embankmentSplitWorms();
LevelRow embankmentGale();

// NightGarden.cpp
LevelRow gardenScorpions();
LevelRow gardenSplits();
LevelRow gardenHoldOut();
LevelRow gardenCrawlers();
LevelRow gardenMidnight();
LevelRow gardenLastLight();

// Farmyard.cpp
LevelRow farmDragon();
LevelRow farmEveryLook();
LevelRow farmEndurance();

// Greenhouse.cpp
LevelRow greenhouseEverything();
LevelRow greenhouseFaster();
LevelRow greenhouseLastStand();

}  // namespace levels
