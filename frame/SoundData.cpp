/*
 * Builds the sound table from the fixed effects, the effects other parts add and the speeds of the
 * levels' music. The last two are also kept outside SoundData, so they can be given before the
 * table exists and are put back each time MakeSoundData starts it afresh.
 */
#include "frame/SoundData.h"

#include <algorithm>
#include <string>
#include <utility>

Value SoundData;

namespace {

std::vector<double>& levelSpeeds() {
    static std::vector<double> speeds;
    return speeds;
}

// Entry -> file, in the order they were added.
std::vector<std::pair<std::string, std::string>>& addedEffects() {
    static std::vector<std::pair<std::string, std::string>> effects;
    return effects;
}

Value effect(const std::string& file) { return Value::table({{"name", file}}); }

Value music(double volume, double speed) {
    return Value::table({{"name", "sounds/mus.mp3"}, {"volume", volume}, {"musicSpeed", speed}, {"music", true}});
}

// `before` is the length of the previous speed list. Going from 5 speeds to 3 writes Level1 to
// Level3 and sets Level4 and Level5 to nil, so no music of dropped levels lingers.
void setLevelEntries(size_t before) {
    const std::vector<double>& speeds = levelSpeeds();
    for (size_t i = 0; i < speeds.size(); ++i) SoundData.set("Level" + std::to_string(i + 1), music(0.5, speeds[i]));
    for (size_t i = speeds.size(); i < before; ++i) SoundData.set("Level" + std::to_string(i + 1), Value());
}

}  // namespace

void SetLevelMusic(const std::vector<double>& speeds) {
    // Must be read before the list is replaced, or the surplus entries could not be found.
    const size_t before = levelSpeeds().size();
    levelSpeeds() = speeds;
    if (SoundData.isTable()) setLevelEntries(before);
}

void addSoundEffect(const std::string& entry, const std::string& file) {
    auto& added = addedEffects();
    auto it = std::find_if(added.begin(), added.end(), [&](const auto& e) { return e.first == entry; });
    if (it != added.end()) it->second = file;
    else added.emplace_back(entry, file);
    if (SoundData.isTable()) SoundData.set(entry, effect(file));
}

void MakeSoundData() {
    SoundData = Value::table();
    const std::pair<const char*, const char*> effects[] = {
        {"Win", "sounds/win.wav"},
        {"Lose", "sounds/lose.wav"},
        {"Crack", "sounds/crack.wav"},
        {"MenuClick", "sounds/menu_click.wav"},
        {"StartLevel", "sounds/level_start.wav"},
        {"MalletDie", "sounds/mallet_die.wav"},
        {"animBottle", "sounds/bottle.wav"},
    };
    for (const auto& [entry, file] : effects) SoundData.set(entry, effect(file));
    // Runs after the fixed effects, so an added "Win" replaces the frame's own.
    for (const auto& [entry, file] : addedEffects()) SoundData.set(entry, effect(file));

    // The table is new, so there are no older level entries to clear.
    setLevelEntries(0);
    const double hallSpeeds[6] = {1, 1.1, 1.15, 1.2, 1.3, 1.4};
    for (int i = 0; i < 6; ++i) SoundData.set("Holl" + std::to_string(i + 1), music(0.8, hallSpeeds[i]));
}
