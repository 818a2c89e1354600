#include "engine/services/FileAnalytics.h"

#include <cstdio>

#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {

FileAnalytics::FileAnalytics(const Files& files, std::function<LocalTime()> clock)
    : files_(files), clock_(std::move(clock)) {}

void FileAnalytics::init(const std::string& key) {
    // The key is not kept: nothing is sent anywhere, and it must not end up in a file.
    if (key.empty()) logLine("analytics: started without a key");
    started_ = true;
}

void FileAnalytics::logEvent(const std::string& name) {
    if (!started_) return;  // as the service does before it is started
    std::string clean;
    for (char c : name.substr(0, kMaxNameBytes))
        clean += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;  // one event, one line
    LocalTime t = clock_ ? clock_() : LocalTime{};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.min, t.sec);
    // Appending keeps every earlier line whatever happens to this one; a log that cannot be
    // written is said once, not at every event.
    std::string why;
    if (!files_.appendBounded(kFile, std::string(stamp) + "\t" + clean + "\n", kMaxFileBytes, &why) && !toldFailure_) {
        toldFailure_ = true;
        logLine("analytics: cannot write " + std::string(kFile) + " (" + why + "); its events are not kept");
    }
}

}  // namespace eng
