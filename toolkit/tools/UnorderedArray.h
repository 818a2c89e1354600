#pragma once
// A list whose removal does not keep the order: the last value fills the freed position,
// so removing costs the same wherever the value stands. Positions count from 1.
#include <cstddef>
#include <utility>
#include <vector>

#include "frame/Object.h"
#include "frame/Value.h"

namespace tools {

// The removal rule of every unordered list of the toolkit: the last element moves into the
// freed place. An index past the end changes nothing.
template <class T>
void removeUnordered(std::vector<T>& list, size_t index) {
    if (index >= list.size()) return;
    if (index + 1 < list.size()) list[index] = std::move(list.back());
    list.pop_back();
}

class UnorderedArray : public Object {
public:
    const char* className() const override { return "UnorderedArray"; }
    bool canBeSerialized() const override { return true; }

    // Appends; nil is not stored.
    void add(Value value);
    // Removes the value at a position from 1 to length(); any other position changes nothing.
    void remove(long position);

    size_t length() const { return values_.size(); }
    // The value at a position from 1 to length(); nil elsewhere.
    Value at(size_t position) const;

private:
    std::vector<Value> values_;
};

}  // namespace tools
