/*
 * Passes each log line to the sink when one is set, otherwise prints it to standard error.
 */
#include "engine/Log.h"

#include <cstdio>

namespace eng {

namespace {
std::function<void(const std::string&)>& sink() {
    // Built on first use, so static initialisers elsewhere can log.
    static std::function<void(const std::string&)> s;
    return s;
}
}  // namespace

void logLine(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "pomvale: %s\n", line.c_str());
}

void setLogSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace eng
