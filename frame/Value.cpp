/*
 * Implements the dynamic value and the ordered table behind it. A Value holds its table by shared
 * pointer, so the table calls pass through tablePtr to one Table that every copy of the Value
 * sees, and they answer with nil, zero or nothing when there is no table. Table keeps its pairs in
 * a vector in insertion order and finds them through a hash index of positions. Removing a key
 * only blanks its slot, and compact later closes the gaps and rebuilds the index.
 */
#include "frame/Value.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/Display.h"

namespace {
std::string withAddress(const char* kind, const void* p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s: %p", kind, p);
    return buf;
}
}  // namespace

std::string Key::toString() const { return isNumber() ? numberToString(number()) : text(); }

// Keys that compare equal must hash alike. Number 1 and text "1" are different keys, since the
// variant compares the kind first.
size_t Key::hash() const {
    if (isNumber()) {
        double d = number();
        if (d == 0) d = 0;  // -0 and 0 are one key
        return std::hash<double>()(d);
    }
    return std::hash<std::string>()(text()) ^ 0x9e3779b97f4a7c15ull;
}

Value Value::table() { return Value(std::make_shared<Table>()); }

// Goes through set, so a repeated key keeps its first place with the last value, and a nil item
// adds no entry.
Value Value::table(std::initializer_list<std::pair<Key, Value>> items) {
    Value t = table();
    for (const auto& [k, v] : items) t.set(k, v);
    return t;
}

// A nil item still uses up its number: the list 1, nil, 3 has size 2 but length 1.
Value Value::list(std::initializer_list<Value> items) {
    Value t = table();
    int i = 1;
    for (const auto& v : items) t.set(i++, v);
    return t;
}

Value Value::rgba(double r, double g, double b, double a) { return table({{"r", r}, {"g", g}, {"b", b}, {"a", a}}); }

Value::Value(eng::RefPoint r) : v_(double(int(r))) {}

// The fraction is cut before the range check, which relies on TopLeft and BottomRight being the
// lowest and highest reference points.
eng::RefPoint Value::asRefPoint(eng::RefPoint def) const {
    if (!isNumber()) return def;
    const int n = int(asNumber());
    if (n < int(eng::RefPoint::TopLeft) || n > int(eng::RefPoint::BottomRight)) return def;
    return eng::RefPoint(n);
}

eng::RefPoint Value::asRefPoint() const { return asRefPoint(eng::RefPoint::TopLeft); }

void Value::call() const { invoke(nullptr); }

void Value::call(::Object& self) const { invoke(&self); }

// self may be null: a plain function ignores it, and a handler's cast then fails, so it does
// nothing. Index 5 is the function's place in the variant, whose order must match Type.
void Value::invoke(::Object* self) const {
    if (!isFunction()) return;
    // Held by a copy: the function may overwrite the slot it was read from.
    auto f = std::get<5>(v_);
    (*f)(self);
}

const std::string& Value::asString() const {
    static const std::string empty;
    return isString() ? std::get<std::string>(v_) : empty;
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Nil: return "nil";
        case Type::Boolean: return asBool() ? "true" : "false";
        case Type::Number: return numberToString(asNumber());
        case Type::String: return asString();
        case Type::Table: return "table";
        case Type::Function: return withAddress("function", std::get<5>(v_).get());
        case Type::Object: return asObject()->toString();
    }
    return {};
}

Table* Value::tablePtr() const { return isTable() ? std::get<std::shared_ptr<Table>>(v_).get() : nullptr; }

const std::shared_ptr<Table>& Value::tableRef() const {
    static const std::shared_ptr<Table> none;
    return isTable() ? std::get<std::shared_ptr<Table>>(v_) : none;
}

Value Value::get(const Key& k) const {
    const Table* t = tablePtr();
    return t ? t->get(k) : Value();
}

// Const because only the shared table changes, not this Value.
void Value::set(const Key& k, Value v) const {
    if (Table* t = tablePtr()) t->set(k, std::move(v));
}

std::vector<std::pair<Key, Value>> Value::items() const {
    const Table* t = tablePtr();
    return t ? t->items() : std::vector<std::pair<Key, Value>>{};
}

size_t Value::size() const {
    const Table* t = tablePtr();
    return t ? t->size() : 0;
}

// Looks up 1, 2, 3 and so on until one is missing: keys 1, 2 and 4 give 2, while size gives 3.
size_t Value::length() const {
    const Table* t = tablePtr();
    if (!t) return 0;
    size_t n = 0;
    while (!t->get(Key(double(n + 1))).isNil()) ++n;
    return n;
}

// A deep copy recurses into inner tables, so it needs tables that do not contain themselves. An
// inner table reached by two keys becomes two separate copies.
Value Value::copy(bool deep) const {
    const Table* t = tablePtr();
    if (!t) return *this;
    Value out = table();
    t->forEach([&](const Key& k, const Value& v) { out.set(k, deep && v.isTable() ? v.copy(true) : v); });
    return out;
}

bool Value::same(const Value& o) const { return v_ == o.v_; }

bool Value::deepEquals(const Value& o) const {
    if (type() != o.type()) return false;
    if (!isTable()) return v_ == o.v_;
    if (tablePtr() == o.tablePtr()) return true;
    // With equal sizes, finding each key of this table in the other also rules out extra keys
    // there. The order of keys does not count.
    if (size() != o.size()) return false;
    bool eq = true;
    tablePtr()->forEach([&](const Key& k, const Value& v) {
        if (eq && !v.deepEquals(o.get(k))) eq = false;
    });
    return eq;
}

Value Table::get(const Key& k) const {
    auto it = index_.find(k);
    return it == index_.end() ? Value() : entries_[it->second].second;
}

void Table::set(const Key& k, Value v) {
    auto it = index_.find(k);
    if (v.isNil()) {
        if (it == index_.end()) return;
        entries_[it->second].second = Value();
        index_.erase(it);
        // Of 40 entries, the 21st removal compacts, as 21 is more than half; up to 16 holes are
        // always left.
        if (++holes_ > 16 && holes_ > entries_.size() / 2) compact();
        return;
    }
    if (it != index_.end()) {
        entries_[it->second].second = std::move(v);
        return;
    }
    // A key that was removed and is set again lands at the end, not in its old place.
    index_.emplace(k, entries_.size());
    entries_.emplace_back(k, std::move(v));
}

// Returns copies, so a caller can change the table while going through them; forEach walks the
// live vector and does not allow that.
std::vector<std::pair<Key, Value>> Table::items() const {
    std::vector<std::pair<Key, Value>> out;
    out.reserve(size());
    forEach([&](const Key& k, const Value& v) { out.emplace_back(k, v); });
    return out;
}

void Table::compact() {
    std::vector<std::pair<Key, Value>> live;
    live.reserve(index_.size());
    for (auto& e : entries_)
        if (!e.second.isNil()) live.push_back(std::move(e));
    entries_ = std::move(live);
    // Closing the gaps shifts the entries, so the old positions no longer hold.
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    holes_ = 0;
}
