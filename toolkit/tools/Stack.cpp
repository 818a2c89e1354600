/*
 * Pushes and pops at the back of a vector, so position 1 stays the bottom; reading an empty stack
 * or a position out of range gives nil.
 */
#include "toolkit/tools/Stack.h"

namespace tools {

void Stack::push(Value value) {
    if (!value.isNil()) values_.push_back(std::move(value));
}

Value Stack::pop() {
    if (values_.empty()) return {};
    Value v = std::move(values_.back());
    values_.pop_back();
    return v;
}

Value Stack::top() const { return values_.empty() ? Value{} : values_.back(); }

Value Stack::at(size_t position) const {
    return position >= 1 && position <= values_.size() ? values_[position - 1] : Value{};
}

}  // namespace tools
