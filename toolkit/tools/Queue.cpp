/*
 * Appends at the back of a deque and takes from the front; reading an empty queue or a position
 * out of range gives nil.
 */
#include "toolkit/tools/Queue.h"

namespace tools {

void Queue::enqueue(Value value) {
    if (!value.isNil()) values_.push_back(std::move(value));
}

Value Queue::top() const { return values_.empty() ? Value{} : values_.back(); }

Value Queue::dequeue() {
    if (values_.empty()) return {};
    Value v = std::move(values_.front());
    values_.pop_front();
    return v;
}

Value Queue::at(size_t position) const {
    return position >= 1 && position <= values_.size() ? values_[position - 1] : Value{};
}

}  // namespace tools
