#include "frame/SoundData.h"

#include <string>

Value SoundData;

void MakeSoundData() {
    SoundData = Value::table();
    const std::pair<const char*, const char*> effects[] = {
        {"WormSpawn", "sounds/worm_spawn.wav"},
        {"WormDie", "sounds/worm_die.wav"},
        {"MeenWormSpawn", "sounds/meenworm_spawn.wav"},
        {"FruitSpawn", "sounds/fruit_spawn.wav"},
        {"FruitDie", "sounds/fruit_die.wav"},
        {"FlySpawn", "sounds/fly_spawn.wav"},
        {"FlyDie", "sounds/fly_die.wav"},
        {"Win", "sounds/win.wav"},
        {"Lose", "sounds/lose.wav"},
        {"Crack", "sounds/crack.wav"},
        {"MenuClick", "sounds/menu_click.wav"},
        {"StartLevel", "sounds/level_start.wav"},
        {"MalletDie", "sounds/mallet_die.wav"},
        {"animBottle", "sounds/bottle.wav"},
    };
    for (const auto& [entry, file] : effects) SoundData.set(entry, Value::table({{"name", file}}));

    auto music = [](double volume, double speed) {
        return Value::table({{"name", "sounds/mus.mp3"}, {"volume", volume}, {"musicSpeed", speed}, {"music", true}});
    };
    const double levelSpeeds[30] = {1,    1,    1.05, 1.2,  1.35, 1.45, 1.06, 1.25, 1.35, 1.45,
                                    1.5,  1.55, 1.25, 1.35, 1.4,  1.42, 1.5,  1.65, 1.25, 1.33,
                                    1.38, 1.45, 1.5,  1.6,  1.55, 1.55, 1.65, 1.8,  1.8,  1.8};
    for (int i = 0; i < 30; ++i) SoundData.set("Level" + std::to_string(i + 1), music(0.5, levelSpeeds[i]));
    const double hallSpeeds[6] = {1, 1.1, 1.15, 1.2, 1.3, 1.4};
    for (int i = 0; i < 6; ++i) SoundData.set("Holl" + std::to_string(i + 1), music(0.8, hallSpeeds[i]));
}
