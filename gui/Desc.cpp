/*
 * Carries out the work of a value whose type is told by the variant's index; table calls on any
 * other type give nil, zero or an empty result, or do nothing. A Desc with a table holds just a
 * shared pointer to a DescTable, so its copies see each other's changes. DescTable pairs a vector,
 * which keeps insertion order, with a hash map from key to position, and the two must change
 * together.
 */
#include "gui/Desc.h"

#include <cmath>

namespace gui {

Desc Desc::table() {
    Desc d;
    d.v_ = std::make_shared<DescTable>();
    return d;
}

Desc Desc::table(std::initializer_list<std::pair<Key, Desc>> items) {
    Desc d = table();
    for (const auto& [k, v] : items) d.set(k, v);
    return d;
}

Desc Desc::list(std::initializer_list<Desc> items) {
    Desc d = table();
    int i = 1;
    // The number moves on even for a nil item, which set() does not store: {5, nil, 7} gives keys
    // 1 and 3, so size() is 2 but length() is 1.
    for (const auto& v : items) d.set(Key(i++), v);
    return d;
}

Desc Desc::rgba(double r, double g, double b, double a) {
    return table({{"r", r}, {"g", g}, {"b", b}, {"a", a}});
}

eng::RefPoint Desc::asRefPoint(eng::RefPoint def) const {
    if (!isNumber()) return def;
    const int n = int(asNumber());
    // Relies on TopLeft being the lowest enumerator and BottomRight the highest.
    if (n < int(eng::RefPoint::TopLeft) || n > int(eng::RefPoint::BottomRight)) return def;
    return eng::RefPoint(n);
}

void Desc::call(Control& self) const {
    // Copies first: the callback may replace the slot it was read from.
    if (isAction()) {
        Action f = std::get<6>(v_);
        f();
    } else if (isHandler()) {
        Handler f = std::get<7>(v_);
        f(self);
    }
}

Desc Desc::get(const Key& k) const { return isTable() ? std::get<4>(v_)->get(k) : Desc{}; }

// Can be const because it writes through the shared pointer and leaves v_ alone.
void Desc::set(const Key& k, Desc v) const {
    if (isTable()) std::get<4>(v_)->set(k, std::move(v));
}

size_t Desc::size() const { return isTable() ? std::get<4>(v_)->size() : 0; }

size_t Desc::length() const {
    size_t n = 0;
    while (has(Key(double(n + 1)))) ++n;
    return n;
}

std::vector<std::pair<Key, Desc>> Desc::items() const {
    return isTable() ? std::get<4>(v_)->items() : std::vector<std::pair<Key, Desc>>{};
}

bool Desc::same(const Desc& o) const {
    if (v_.index() != o.v_.index()) return false;
    switch (v_.index()) {
        case 0: return true;
        case 1: return std::get<1>(v_) == std::get<1>(o.v_);
        case 2: return std::get<2>(v_) == std::get<2>(o.v_);
        case 3: return std::get<3>(v_) == std::get<3>(o.v_);
        case 4: return std::get<4>(v_) == std::get<4>(o.v_);
        case 5: return std::get<5>(v_) == std::get<5>(o.v_);
        default: return false;  // functions have no identity to compare
    }
}

std::string Desc::toString() const {
    switch (v_.index()) {
        case 0: return "nil";
        case 1: return std::get<1>(v_) ? "true" : "false";
        case 2: return numberToString(std::get<2>(v_));
        case 3: return std::get<3>(v_);
        case 4: return "table";
        case 5: return "object";
        default: return "function";
    }
}

Desc DescTable::get(const Key& k) const {
    auto it = index_.find(k);
    return it == index_.end() ? Desc{} : entries_[it->second].second;
}

void DescTable::set(const Key& k, Desc v) {
    auto it = index_.find(k);
    if (v.isNil()) {
        if (it == index_.end()) return;
        const size_t at = it->second;
        entries_.erase(entries_.begin() + long(at));
        index_.erase(it);
        // Entries behind the erased one have moved down a place: after removing position 1 of
        // three, the stored 2 must become 1.
        for (auto& [key, pos] : index_)
            if (pos > at) --pos;
        return;
    }
    if (it != index_.end()) {
        entries_[it->second].second = std::move(v);
        return;
    }
    // Comes before the entry is added, while size() is still the new entry's position.
    index_.emplace(k, entries_.size());
    entries_.emplace_back(k, std::move(v));
}

std::vector<std::pair<Key, Desc>> DescTable::items() const { return entries_; }

}  // namespace gui
