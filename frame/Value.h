#pragma once
// A dynamic value: nil, boolean, number, string or table. Tables have reference semantics:
// copying a Value shares its table (use copy() for a new one), which is what the saved
// settings and records rely on when they are handed around.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

class Table;

// Table keys are numbers or texts.
class Key {
public:
    Key(double n) : v_(n) {}
    Key(int n) : v_(double(n)) {}
    Key(long n) : v_(double(n)) {}
    Key(size_t n) : v_(double(n)) {}
    Key(const char* s) : v_(std::string(s)) {}
    Key(std::string s) : v_(std::move(s)) {}
    bool isNumber() const { return v_.index() == 0; }
    double number() const { return std::get<0>(v_); }
    const std::string& text() const { return std::get<1>(v_); }
    std::string toString() const;
    bool operator==(const Key& o) const { return v_ == o.v_; }
    size_t hash() const;

private:
    std::variant<double, std::string> v_;
};

struct KeyHash {
    size_t operator()(const Key& k) const { return k.hash(); }
};

class Value {
public:
    enum class Type { Nil, Boolean, Number, String, Table };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(double(n)) {}
    Value(long n) : v_(double(n)) {}
    Value(long long n) : v_(double(n)) {}
    Value(double n) : v_(n) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::shared_ptr<Table> t) : v_(std::move(t)) {}

    // A new empty table, or one filled from key/value pairs.
    static Value table();
    static Value table(std::initializer_list<std::pair<Key, Value>> items);
    // A new list table with keys 1..n.
    static Value list(std::initializer_list<Value> items);

    Type type() const { return Type(v_.index()); }
    bool isNil() const { return type() == Type::Nil; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isTable() const { return type() == Type::Table; }
    // Lua's truth: everything but nil and false.
    bool truthy() const { return !(isNil() || (isBool() && !std::get<bool>(v_))); }
    explicit operator bool() const = delete;

    bool asBool(bool def = false) const { return isBool() ? std::get<bool>(v_) : def; }
    double asNumber(double def = 0) const { return isNumber() ? std::get<double>(v_) : def; }
    int asInt(int def = 0) const { return isNumber() ? int(std::get<double>(v_)) : def; }
    // The string, or the empty string for any other type.
    const std::string& asString() const;
    // The value as text: numbers in the saved-file number form, booleans as true/false,
    // nil as "nil", a table as "table".
    std::string toString() const;

    // Table access. On a value that is not a table, get answers nil and set does nothing.
    Value get(const Key& k) const;
    Value operator[](const Key& k) const { return get(k); }
    Value operator[](const char* k) const { return get(Key(k)); }
    Value operator[](int k) const { return get(Key(k)); }
    // Setting nil removes the key.
    void set(const Key& k, Value v) const;
    bool has(const Key& k) const { return !get(k).isNil(); }
    Table* tablePtr() const;
    const std::shared_ptr<Table>& tableRef() const;

    // Number of key/value pairs of any key kind (0 for a non-table).
    size_t size() const;
    // The length of the list part: the count of keys 1, 2, ... present in a row.
    size_t length() const;

    // A new table with the same keys; inner tables are copied too when deep, else shared.
    // Non-tables are returned as they are.
    Value copy(bool deep) const;

    // Same type and value; tables compare by identity.
    bool same(const Value& o) const;
    // Same type and value; tables compare by content, recursively.
    bool deepEquals(const Value& o) const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Table>> v_;
};

// Keys keep their insertion order, so saved files and dumps are stable.
class Table {
public:
    Value get(const Key& k) const;
    void set(const Key& k, Value v);
    size_t size() const { return index_.size(); }
    // Iteration in insertion order over live entries.
    template <class F>
    void forEach(F&& f) const {
        for (const auto& e : entries_)
            if (!e.second.isNil()) f(e.first, e.second);
    }
    std::vector<std::pair<Key, Value>> items() const;

private:
    void compact();
    std::vector<std::pair<Key, Value>> entries_;
    std::unordered_map<Key, size_t, KeyHash> index_;
    size_t holes_ = 0;
};

// Saved-file number form: at most 14 significant digits ("%.14g").
std::string numberToString(double n);
