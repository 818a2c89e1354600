/*
 * Formats, filters and writes log lines, and times labelled stretches of code. print() checks the
 * main switch and passes on to LogMessage(), which tests the filters, stamps the line and sends it
 * to the sink or console and, if asked, to the file. One LoggerState holds the switches, filters,
 * hooks and timer marks for all of these functions, and SetupLogger() copies its switches from
 * MainConfig.
 */
#include "frame/Log.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/Engine.h"
#include "frame/MainConfig.h"

namespace {

struct LoggerState {
    bool enabled = true;
    bool profiler = false;
    bool toFile = false;
    std::vector<int> filters, types;
    std::function<eng::LocalTime()> clock;
    std::function<void(const std::string&)> sink;
    std::map<std::string, double> marks;
};

LoggerState& state() {
    // Built on first use, so a log call made while other globals are still being constructed finds
    // it ready.
    static LoggerState s;
    return s;
}

eng::LocalTime now() {
    if (state().clock) return state().clock();
    if (eng::Engine::exists()) return eng::engine().localTime();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0: March 2024 arrives as 124 and 2 and
    // leaves as 2024 and 3.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, (long long)t};
}

// The platform's own print: one line to the console.
void rawPrint(const std::string& line) {
    if (state().sink) {
        state().sink(line);
        return;
    }
    std::cerr << line << '\n';
}

void appendToFile(const std::string& line) {
    if (!eng::Engine::exists()) return;
    auto path = eng::engine().files().pathFor(eng::Base::Documents, "log.txt");
    if (!path) return;
    // Opened and closed for each line, so earlier lines are already handed to the system if the
    // game stops abruptly.
    std::ofstream f(*path, std::ios::app);
    if (f) f << line << '\n';
}

// A missing type or filter, 0, or one that is not a number, counts as 10.
int code(const Value& v) {
    if (!v.isNumber() || v.asNumber() == 0) return 10;
    return v.asInt();
}

std::string prefixFor(const Value& type) {
    if (type.isString()) return "";
    switch (code(type)) {
        case PrintTypes::error: return "ERROR: ";
        case PrintTypes::warning: return "WARNING: ";
        case PrintTypes::info: return "Info: ";
        default: return "";
    }
}

bool passes(const std::vector<int>& list, int v) {
    // An empty list means no restriction, not that nothing passes.
    return list.empty() || std::find(list.begin(), list.end(), v) != list.end();
}

double runMs() { return eng::Engine::exists() ? eng::engine().runMs() : 0; }

}  // namespace

std::string FormatLogLine(const eng::LocalTime& t, const Value& message, const Value& type) {
    std::string text = message.toString();
    // Doubles each "@@" pair, so "a@@b" becomes "a@@@@b". The search resumes 4 characters on, past
    // the replacement; resuming any earlier would match the inserted signs and never end.
    for (size_t at = text.find("@@"); at != std::string::npos; at = text.find("@@", at + 4))
        text.replace(at, 2, "@@@@");
    return std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day) + " " +
           std::to_string(t.hour) + ":" + std::to_string(t.min) + ":" + std::to_string(t.sec) + " | " +
           prefixFor(type) + text;
}

void LogMessage(const Value& message, const Value& type, const Value& filter) {
    const LoggerState& s = state();
    // A string type gets -1, which no PrintTypes code uses, so a non-empty type list drops such
    // lines unless it contains -1.
    int typeCode = type.isString() ? -1 : code(type);
    if (!passes(s.filters, code(filter)) || !passes(s.types, typeCode)) return;
    std::string line = FormatLogLine(now(), message, type);
    rawPrint(line);
    if (s.toFile) appendToFile(line);
}

void EmptyLogMessage(const Value&, const Value&, const Value&) {}

void print(const Value& message, const Value& type, const Value& filter) {
    if (state().enabled) LogMessage(message, type, filter);
}

void StartTimer(const std::string& label) {
    LoggerState& s = state();
    if (!s.profiler) return;
    // A label already running keeps its first start time; the second start is only reported.
    // Profiler lines go straight to rawPrint(), without stamp, filters or log file.
    if (s.marks.count(label)) {
        rawPrint("PROFILER: " + label + " ALREADY EXIST");
        return;
    }
    s.marks[label] = runMs();
}

void EndTimer(const std::string& label) {
    LoggerState& s = state();
    if (!s.profiler) return;
    auto it = s.marks.find(label);
    if (it == s.marks.end()) return;
    rawPrint("PROFILER: " + label + " : " + numberToString(runMs() - it->second));
    // Erasing the mark lets the same label be started again.
    s.marks.erase(it);
}

void SetupLogger() {
    LoggerState& s = state();
    s.enabled = MainConfig.UsingLog;
    s.profiler = MainConfig.UsingProfiler;
    s.toFile = MainConfig.LogToFile;
    // Marks from before set-up are dropped, while the hooks and filters stay as they were.
    s.marks.clear();
}

void SetLogClock(std::function<eng::LocalTime()> clock) { state().clock = std::move(clock); }
void SetLogSink(std::function<void(const std::string&)> sink) { state().sink = std::move(sink); }

void SetLogFilters(std::vector<int> filters, std::vector<int> types) {
    state().filters = std::move(filters);
    state().types = std::move(types);
}

void ResetLogger() {
    LoggerState& s = state();
    // Replaces the whole state, so the clock, sink, filters and marks go along with the switches.
    s = LoggerState{};
}
