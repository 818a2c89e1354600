#include "frame/SoundData.h"

#include <string>

Value SoundData;

namespace {

std::vector<double>& levelSpeeds() {
    static std::vector<double> speeds;
    return speeds;
}

Value music(double volume, double speed) {
    return Value::table({{"name", "sounds/mus.mp3"}, {"volume", volume}, {"musicSpeed", speed}, {"music", true}});
}

void setLevelEntries(size_t before) {
    const std::vector<double>& speeds = levelSpeeds();
    for (size_t i = 0; i < speeds.size(); ++i) SoundData.set("Level" + std::to_string(i + 1), music(0.5, speeds[i]));
    for (size_t i = speeds.size(); i < before; ++i) SoundData.set("Level" + std::to_string(i + 1), Value());
}

}  // namespace

void SetLevelMusic(const std::vector<double>& speeds) {
    const size_t before = levelSpeeds().size();
    levelSpeeds() = speeds;
    if (SoundData.isTable()) setLevelEntries(before);
}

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

    setLevelEntries(0);
    const double hallSpeeds[6] = {1, 1.1, 1.15, 1.2, 1.3, 1.4};
    for (int i = 0; i < 6; ++i) SoundData.set("Holl" + std::to_string(i + 1), music(0.8, hallSpeeds[i]));
}
