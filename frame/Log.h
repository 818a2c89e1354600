#pragma once
// The game's print: every line stamped "Y/M/D h:m:s | " (unpadded) with a type prefix.
// Lines go to standard error (and to "log.txt" when the file switch is on).
#include <functional>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "frame/Value.h"

namespace PrintTypes {
inline constexpr int error = 1, warning = 2, info = 3, none = 4;
}
namespace PrintFilters {
inline constexpr int debugs = 1, debugt = 2, debugv = 3, audio = 4, video = 5, sprite = 6,
                     bullets = 7, enemy = 8, object = 9, timer = 10;
}

// The game's print. A type or filter that is not a number (or is 0) counts as 10.
void print(const Value& message = {}, const Value& type = {}, const Value& filter = {});
void LogMessage(const Value& message, const Value& type = {}, const Value& filter = {});
void EmptyLogMessage(const Value& message, const Value& type = {}, const Value& filter = {});

// Profiler marks; they do nothing unless MainConfig.UsingProfiler was on at set-up.
void StartTimer(const std::string& label);
void EndTimer(const std::string& label);

// Set-up at start-up: reads UsingLog, UsingProfiler and LogToFile from MainConfig.
void SetupLogger();

// The line as LogMessage would write it (no filter check, nothing written).
std::string FormatLogLine(const eng::LocalTime& t, const Value& message, const Value& type);

// Hooks. The clock defaults to the engine's local time (or the machine's without an engine);
// the sink defaults to standard error. Passing nothing restores the default.
void SetLogClock(std::function<eng::LocalTime()> clock);
void SetLogSink(std::function<void(const std::string& line)> sink);
// What may pass; empty lists let everything pass.
void SetLogFilters(std::vector<int> filters, std::vector<int> types);
// Back to the build's state (tests call it between cases).
void ResetLogger();
