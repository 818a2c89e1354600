#pragma once
// The saved-file text format: one value per file, key and value lines, tables between
// "%table%" and "%endtable%" lines. Files live in the documents folder.
#include <string>

#include "frame/Value.h"

// Writes `value` as the whole file `name` (atomically: a crash leaves the old file or the
// new one). Answers false when the file could not be written; the old file then stays.
bool Save(const std::string& name, const Value& value);
// The value stored in `name`; nil (and a logged warning) when the file cannot be opened.
Value Load(const std::string& name);
// A readable dump of a value to the log.
void Print(const Value& value);

// The text form alone, for tools, tests and benchmarks.
std::string SerializeToText(const Value& value);
Value DeserializeFromText(const std::string& text);

// Entries taken from one table level when reading, and the most a writer should put there.
inline constexpr int kMaxEntriesPerLevel = 1000;
