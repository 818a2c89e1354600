#pragma once
// The engine's own log lines (missing files, fallbacks), on standard error.
#include <functional>
#include <string>

namespace eng {

void logLine(const std::string& line);
// Tests capture the lines; nullptr restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace eng
