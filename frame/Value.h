#pragma once
// The dynamic value of the game and of its toolkit: nil, boolean, number, text, table,
// function or object. Tables have reference semantics: copying a Value shares its table (use
// copy() for a new one), which is what the saved settings and records rely on when they are
// handed around, and what the toolkit's description tables are made of.
//
//   auto t = Value::table({{"name", "ok"}, {"pos", std::make_shared<tools::Vector2d>(3, 4)}});
//   auto d = Value::table({{"width", 90}, {"onPressed", [](gui::Control&) { ... }}});
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "frame/Object.h"
#include "frame/SavedText.h"

namespace eng {
enum class RefPoint;
}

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

namespace detail {
// The object type T of a callable whose one parameter is T& (a handler given its caller).
template <class M>
struct SelfOfCall {};
template <class C, class R, class A>
struct SelfOfCall<R (C::*)(A&) const> {
    using type = A;
};
template <class C, class R, class A>
struct SelfOfCall<R (C::*)(A&)> {
    using type = A;
};
template <class F, class = void>
struct SelfParam {};
template <class F>
struct SelfParam<F, std::void_t<decltype(&F::operator())>> : SelfOfCall<decltype(&F::operator())> {};
}  // namespace detail

class Value {
public:
    enum class Type { Nil, Boolean, Number, String, Table, Function, Object };
    using Function = std::function<void()>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    template <class N>
        requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
    Value(N n) : v_(double(n)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::shared_ptr<Table> t) {
        if (t) v_ = std::move(t);
    }
    template <class T>
        requires std::derived_from<T, ::Object>
    Value(std::shared_ptr<T> o) {
        if (o) v_ = std::shared_ptr<::Object>(std::move(o));
    }
    // Reference points are kept as numbers, so a description can carry one.
    Value(eng::RefPoint r);
    Value(Function f) {
        if (f) v_ = std::make_shared<const Call>([f = std::move(f)](::Object*) { f(); });
    }
    template <class F>
        requires(std::invocable<F> && !std::is_same_v<std::decay_t<F>, Function>)
    Value(F f) : Value(Function(std::move(f))) {}
    // A handler: called with the object that calls it (call(self)), when that is a T.
    template <class F, class T = typename detail::SelfParam<F>::type>
        requires std::derived_from<T, ::Object>
    Value(F f) {
        std::function<void(T&)> handler(std::move(f));
        if (!handler) return;
        v_ = std::make_shared<const Call>([handler = std::move(handler)](::Object* self) {
            if (auto* t = dynamic_cast<T*>(self)) handler(*t);
        });
    }

    // A new empty table, or one filled from key/value pairs.
    static Value table();
    static Value table(std::initializer_list<std::pair<Key, Value>> items);
    // A new list table with keys 1..n.
    static Value list(std::initializer_list<Value> items);
    // A colour table {r, g, b, a}, components 0 to 255.
    static Value rgba(double r, double g, double b, double a = 255);

    Type type() const { return Type(v_.index()); }
    bool isNil() const { return type() == Type::Nil; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isTable() const { return type() == Type::Table; }
    bool isFunction() const { return type() == Type::Function; }
    bool isObject() const { return type() == Type::Object; }
    // Lua's truth: everything but nil and false.
    bool truthy() const { return !(isNil() || (isBool() && !std::get<bool>(v_))); }
    // Exactly the boolean true or false (a truthy number is neither, nor is a missing value).
    bool isTrue() const { return isBool() && std::get<bool>(v_); }
    bool isFalse() const { return isBool() && !std::get<bool>(v_); }
    explicit operator bool() const = delete;

    bool asBool(bool def = false) const { return isBool() ? std::get<bool>(v_) : def; }
    double asNumber(double def = 0) const { return isNumber() ? std::get<double>(v_) : def; }
    int asInt(int def = 0) const { return isNumber() ? int(std::get<double>(v_)) : def; }
    // The string, or the empty string for any other type.
    const std::string& asString() const;
    // The string, or def for any other type.
    std::string asString(const std::string& def) const { return isString() ? std::get<std::string>(v_) : def; }
    // A reference point kept as its number; def for anything else.
    eng::RefPoint asRefPoint(eng::RefPoint def) const;
    eng::RefPoint asRefPoint() const;
    std::shared_ptr<::Object> asObject() const { return isObject() ? std::get<6>(v_) : nullptr; }
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(asObject());
    }
    // Calls a function; anything else does nothing. A handler is called with self, and
    // without one (or with an object of another class) does nothing.
    void call() const;
    void call(::Object& self) const;

    // The value as text: numbers in the saved-file number form, booleans as true/false, nil
    // as "nil", a table as "table", a function as its kind and address, an object by its
    // own text.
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
    // The pairs of a table in their order; none for anything else.
    std::vector<std::pair<Key, Value>> items() const;

    // Number of key/value pairs of any key kind (0 for a non-table).
    size_t size() const;
    // The length of the list part: the count of keys 1, 2, ... present in a row.
    size_t length() const;

    // A new table with the same keys; inner tables are copied too when deep, else shared.
    // Non-tables are returned as they are.
    Value copy(bool deep) const;

    // Same type and value; tables, functions and objects compare by identity.
    bool same(const Value& o) const;
    // Same type and value; tables compare by content, recursively.
    bool deepEquals(const Value& o) const;

private:
    // Every function is held as one that may be given its caller.
    using Call = std::function<void(::Object*)>;
    void invoke(::Object* self) const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Table>, std::shared_ptr<const Call>,
                 std::shared_ptr<::Object>>
        v_;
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
