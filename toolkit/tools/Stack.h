#pragma once
// Last in, first out. Positions count from 1; nil is never stored.
#include <cstddef>
#include <vector>

#include "frame/Object.h"
#include "frame/Value.h"

namespace tools {

class Stack : public Object {
public:
    const char* className() const override { return "Stack"; }
    bool canBeSerialized() const override { return true; }

    void push(Value value);
    // The last value, removed; nil when empty.
    Value pop();
    // The last value; nil when empty.
    Value top() const;
    size_t sizeOf() const { return values_.size(); }
    void clear() { values_.clear(); }

    // The value at a position from 1 (bottom) to sizeOf() (top); nil elsewhere.
    Value at(size_t position) const;

private:
    std::vector<Value> values_;
};

}  // namespace tools
