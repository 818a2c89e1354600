/*
 * Stores values in a vector and leaves removal to removeUnordered(), translating positions from 1
 * into indexes from 0.
 */
#include "toolkit/tools/UnorderedArray.h"

namespace tools {

void UnorderedArray::add(Value value) {
    if (!value.isNil()) values_.push_back(std::move(value));
}

void UnorderedArray::remove(long position) {
    // Testing first keeps zero and negative positions from wrapping into huge indexes.
    if (position >= 1) removeUnordered(values_, size_t(position) - 1);
}

Value UnorderedArray::at(size_t position) const {
    return position >= 1 && position <= values_.size() ? values_[position - 1] : Value{};
}

}  // namespace tools
