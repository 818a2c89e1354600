#include "tools/TValue.h"

#include <cstdio>

namespace tools {

namespace {
std::string withAddress(const char* kind, const void* p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s: %p", kind, p);
    return buf;
}
}  // namespace

TValue TValue::table() { return TValue(std::make_shared<TTable>()); }

TValue TValue::table(std::initializer_list<std::pair<Key, TValue>> items) {
    TValue t = table();
    for (const auto& [k, v] : items) t.set(k, v);
    return t;
}

TValue TValue::list(std::initializer_list<TValue> items) {
    TValue t = table();
    int i = 1;
    for (const auto& v : items) t.set(Key(i++), v);
    return t;
}

TValue TValue::rgba(double r, double g, double b, double a) { return table({{"r", r}, {"g", g}, {"b", b}, {"a", a}}); }

eng::RefPoint TValue::asRefPoint(eng::RefPoint def) const {
    if (!isNumber()) return def;
    const int n = int(asNumber());
    if (n < int(eng::RefPoint::TopLeft) || n > int(eng::RefPoint::BottomRight)) return def;
    return eng::RefPoint(n);
}

const std::shared_ptr<TTable>& TValue::asTable() const {
    static const std::shared_ptr<TTable> none;
    return isTable() ? std::get<4>(v_) : none;
}

void TValue::call() const { invoke(nullptr); }

void TValue::call(Object& self) const { invoke(&self); }

void TValue::invoke(Object* self) const {
    if (!isFunction()) return;
    // Held by a copy: the function may overwrite the slot it was read from.
    auto f = std::get<5>(v_);
    (*f)(self);
}

TValue TValue::get(const Key& k) const { return isTable() ? asTable()->get(k) : TValue{}; }

void TValue::set(const Key& k, TValue v) const {
    if (isTable()) asTable()->set(k, std::move(v));
}

size_t TValue::size() const { return isTable() ? asTable()->size() : 0; }

size_t TValue::length() const {
    size_t n = 0;
    while (has(Key(double(n + 1)))) ++n;
    return n;
}

std::vector<std::pair<Key, TValue>> TValue::items() const {
    return isTable() ? asTable()->items() : std::vector<std::pair<Key, TValue>>{};
}

bool TValue::same(const TValue& o) const { return v_ == o.v_; }

std::string TValue::toString() const {
    switch (type()) {
        case Type::Nil: return "nil";
        case Type::Boolean: return asBool() ? "true" : "false";
        case Type::Number: return numberToString(asNumber());
        case Type::String: return asString();
        case Type::Table: return withAddress("table", asTable().get());
        case Type::Function: return withAddress("function", std::get<5>(v_).get());
        case Type::Object: return asObject()->toString();
    }
    return {};
}

TValue TTable::get(const Key& k) const {
    auto it = index_.find(k);
    return it == index_.end() ? TValue{} : entries_[it->second].second;
}

void TTable::set(const Key& k, TValue v) {
    auto it = index_.find(k);
    if (v.isNil()) {
        if (it == index_.end()) return;
        const size_t at = it->second;
        entries_.erase(entries_.begin() + long(at));
        index_.erase(it);
        for (auto& [key, pos] : index_)
            if (pos > at) --pos;
        return;
    }
    if (it != index_.end()) {
        entries_[it->second].second = std::move(v);
    } else {
        index_.emplace(k, entries_.size());
        entries_.emplace_back(k, std::move(v));
    }
}

}  // namespace tools
