#pragma once
// Last in, first out. Positions count from 1; nil is never stored.
#include <cstddef>
#include <vector>

#include "tools/Object.h"
#include "tools/TValue.h"

namespace tools {

class Stack : public Object {
public:
    const char* className() const override { return "Stack"; }
    bool canBeSerialized() const override { return true; }

    void push(TValue value);
    // The last value, removed; nil when empty.
    TValue pop();
    // The last value; nil when empty.
    TValue top() const;
    size_t sizeOf() const { return values_.size(); }
    void clear() { values_.clear(); }

    // The value at a position from 1 (bottom) to sizeOf() (top); nil elsewhere.
    TValue at(size_t position) const;

private:
    std::vector<TValue> values_;
};

}  // namespace tools
