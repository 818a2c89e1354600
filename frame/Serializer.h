#pragma once
// The saved-file text format: one value per file, key and value lines, tables between
// "%table%" and "%endtable%" lines. Files live in the documents folder.
#include <string>

#include "frame/Value.h"

// Writes `value` as the whole file `name` (atomically: a crash leaves the old file or the
// new one). Answers false when the file could not be written; the old file then stays, and
// so does a file that could not be read this run.
bool Save(const std::string& name, const Value& value);
// The value stored in `name`; nil when there is none. A missing file is news once a run (a
// first run has none); a file that cannot be read, and a damaged one (past the limits that
// every writer keeps), are warned of and count as missing. The damaged file is kept as
// NAME.damaged by the next Save of `name`, the unreadable one is left as it is.
Value Load(const std::string& name);
// A new run tells of a missing file again (the start-up calls it).
void ForgetSavedFileNews();
// A readable dump of a value to the log.
void Print(const Value& value);

// The text form alone, for tools, tests and benchmarks.
std::string SerializeToText(const Value& value);
// `damaged`, when given, tells whether the text went past the limits that every writer keeps.
Value DeserializeFromText(const std::string& text, bool* damaged = nullptr);

// Entries taken from one table level when reading, and the most a writer should put there.
inline constexpr int kMaxEntriesPerLevel = 1000;
