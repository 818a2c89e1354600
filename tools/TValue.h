#pragma once
// The toolkit's dynamic value: what frame/Value holds (nil, booleans, numbers, texts, tables
// with reference semantics and insertion order) plus functions and toolkit objects (controls
// included), which the toolkit's copies, listings and files have to tell apart from plain
// data. Controls are built from tables of these (their description tables).
//
//   auto t = tools::TValue::table({{"name", "ok"}, {"pos", std::make_shared<tools::Vector2d>(3, 4)}});
//   auto d = tools::TValue::table({{"width", 90}, {"onPressed", [](gui::Control&) { ... }}});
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

#include "engine/Display.h"
#include "frame/Value.h"
#include "tools/Object.h"

namespace tools {

class TTable;
using Function = std::function<void()>;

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

class TValue {
public:
    enum class Type { Nil, Boolean, Number, String, Table, Function, Object };

    TValue() = default;
    TValue(std::nullptr_t) {}
    TValue(bool b) : v_(b) {}
    template <class N>
        requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
    TValue(N n) : v_(double(n)) {}
    TValue(const char* s) : v_(std::string(s)) {}
    TValue(std::string s) : v_(std::move(s)) {}
    TValue(std::shared_ptr<TTable> t) {
        if (t) v_ = std::move(t);
    }
    template <class T>
        requires std::derived_from<T, Object>
    TValue(std::shared_ptr<T> o) {
        if (o) v_ = std::shared_ptr<Object>(std::move(o));
    }
    // Reference points are kept as numbers, so a description can carry one.
    TValue(eng::RefPoint r) : v_(double(int(r))) {}
    TValue(Function f) {
        if (f) v_ = std::make_shared<const Call>([f = std::move(f)](Object*) { f(); });
    }
    template <class F>
        requires(std::invocable<F> && !std::is_same_v<std::decay_t<F>, Function>)
    TValue(F f) : TValue(Function(std::move(f))) {}
    // A handler: called with the object that calls it (call(self)), when that is a T.
    template <class F, class T = typename detail::SelfParam<F>::type>
        requires std::derived_from<T, Object>
    TValue(F f) {
        std::function<void(T&)> handler(std::move(f));
        if (!handler) return;
        v_ = std::make_shared<const Call>([handler = std::move(handler)](Object* self) {
            if (auto* t = dynamic_cast<T*>(self)) handler(*t);
        });
    }

    static TValue table();
    static TValue table(std::initializer_list<std::pair<Key, TValue>> items);
    // A list table with keys 1..n.
    static TValue list(std::initializer_list<TValue> items);
    // A colour table {r, g, b, a}, components 0 to 255.
    static TValue rgba(double r, double g, double b, double a = 255);

    Type type() const { return Type(v_.index()); }
    bool isNil() const { return type() == Type::Nil; }
    bool isBool() const { return type() == Type::Boolean; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isTable() const { return type() == Type::Table; }
    bool isFunction() const { return type() == Type::Function; }
    bool isObject() const { return type() == Type::Object; }
    // Everything but nil and false.
    bool truthy() const { return !(isNil() || (isBool() && !std::get<bool>(v_))); }
    // Exactly the boolean true or false (a truthy number is neither, nor is a missing value).
    bool isTrue() const { return isBool() && std::get<bool>(v_); }
    bool isFalse() const { return isBool() && !std::get<bool>(v_); }
    explicit operator bool() const = delete;

    bool asBool(bool def = false) const { return isBool() ? std::get<bool>(v_) : def; }
    double asNumber(double def = 0) const { return isNumber() ? std::get<double>(v_) : def; }
    // The text, or def for any other type.
    std::string asString(const std::string& def = {}) const { return isString() ? std::get<std::string>(v_) : def; }
    // A reference point kept as its number; def for anything else.
    eng::RefPoint asRefPoint(eng::RefPoint def = eng::RefPoint::TopLeft) const;
    const std::shared_ptr<TTable>& asTable() const;
    std::shared_ptr<Object> asObject() const { return isObject() ? std::get<6>(v_) : nullptr; }
    template <class T>
    std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(asObject());
    }
    // Calls a function; anything else does nothing. A handler is called with self, and
    // without one (or with an object of another class) does nothing.
    void call() const;
    void call(Object& self) const;

    // Table access; on a non-table get answers nil and set does nothing. Setting nil removes.
    TValue get(const Key& k) const;
    TValue operator[](const Key& k) const { return get(k); }
    TValue operator[](const char* k) const { return get(Key(k)); }
    TValue operator[](int k) const { return get(Key(k)); }
    void set(const Key& k, TValue v) const;
    bool has(const Key& k) const { return !get(k).isNil(); }
    size_t size() const;    // keys of any kind
    size_t length() const;  // keys 1, 2, ... in a row
    std::vector<std::pair<Key, TValue>> items() const;

    // Same type and value; tables, functions and objects by identity.
    bool same(const TValue& o) const;
    // Numbers in the saved-file form, booleans as true/false, nil as "nil", a table or a
    // function as its kind and address, an object by its own text.
    std::string toString() const;

private:
    // Every function is held as one that may be given its caller.
    using Call = std::function<void(Object*)>;
    void invoke(Object* self) const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<TTable>, std::shared_ptr<const Call>,
                 std::shared_ptr<Object>>
        v_;
};

// Keys keep the order they were first set in.
class TTable {
public:
    TValue get(const Key& k) const;
    void set(const Key& k, TValue v);
    size_t size() const { return entries_.size(); }
    const std::vector<std::pair<Key, TValue>>& items() const { return entries_; }

private:
    std::vector<std::pair<Key, TValue>> entries_;
    std::unordered_map<Key, size_t, KeyHash> index_;
};

}  // namespace tools
