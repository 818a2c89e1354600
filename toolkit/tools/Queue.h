#pragma once
// First in, first out. Positions count from 1; nil is never stored.
#include <cstddef>
#include <deque>

#include "frame/Object.h"
#include "frame/Value.h"

namespace tools {

class Queue : public Object {
public:
    const char* className() const override { return "Queue"; }
    bool canBeSerialized() const override { return true; }

    void enqueue(Value value);
    size_t sizeOf() const { return values_.size(); }
    // The newest value (not the one dequeue gives); nil when empty.
    Value top() const;
    // The oldest value, removed; nil when empty.
    Value dequeue();
    void clear() { values_.clear(); }

    // The value at a position from 1 (oldest) to sizeOf() (newest); nil elsewhere.
    Value at(size_t position) const;

private:
    std::deque<Value> values_;
};

}  // namespace tools
