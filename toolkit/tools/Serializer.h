#pragma once
// The toolkit's file form: the game's saved-file format (name line, value line, tables
// between "%table%" and "%endtable%") with typed blocks for the toolkit's containers
// ("%Stack%", "%UnorderedArray%", "%Vector2d%") and line breaks in texts kept as "%N%".
// Files live in the documents folder; a name that would leave it is refused.
//
// Left out on writing (nothing at all is written for them): functions, toolkit objects
// whose class may not be serialized (with a warning), names containing "__" followed by a
// letter, and names the form cannot carry (empty, or equal to a block's end line).
// Reading turns texts that read as numbers into numbers, and an empty block into nothing.
#include <string>

#include "frame/Value.h"

namespace tools {

class Serializer {
public:
    // Writes the value as the whole file (atomically: the old file or the new one survives a
    // crash). False, and nothing written, when the name is refused, the value is nil or the
    // file cannot be written.
    static bool Save(const std::string& name, const Value& value);
    // The root value of the file; nil for a missing file or a refused name.
    static Value Load(const std::string& name);
    // Lists the value (the second argument) to the log; typed blocks as plain tables.
    static void Print(const Value& ignored, const Value& value);

    // The text form alone.
    static std::string toText(const Value& value);
    static Value fromText(const std::string& text);

    // Entries read from one block at most; deeper nesting than this is read as text.
    static constexpr int kMaxEntriesPerBlock = 10000;
    static constexpr int kMaxDepth = 100;
};

}  // namespace tools
