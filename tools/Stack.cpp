#include "tools/Stack.h"

namespace tools {

void Stack::push(TValue value) {
    if (!value.isNil()) values_.push_back(std::move(value));
}

TValue Stack::pop() {
    if (values_.empty()) return {};
    TValue v = std::move(values_.back());
    values_.pop_back();
    return v;
}

TValue Stack::top() const { return values_.empty() ? TValue{} : values_.back(); }

TValue Stack::at(size_t position) const {
    return position >= 1 && position <= values_.size() ? values_[position - 1] : TValue{};
}

}  // namespace tools
