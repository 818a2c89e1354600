#include "tools/Queue.h"

namespace tools {

void Queue::enqueue(TValue value) {
    if (!value.isNil()) values_.push_back(std::move(value));
}

TValue Queue::top() const { return values_.empty() ? TValue{} : values_.back(); }

TValue Queue::dequeue() {
    if (values_.empty()) return {};
    TValue v = std::move(values_.front());
    values_.pop_front();
    return v;
}

TValue Queue::at(size_t position) const {
    return position >= 1 && position <= values_.size() ? values_[position - 1] : TValue{};
}

}  // namespace tools
