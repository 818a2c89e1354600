#pragma once
// A description table of the control toolkit: the dynamic value that controls are built
// from. Besides nil, booleans, numbers, texts and tables (reference semantics, insertion
// order kept) it holds ready-made controls and handlers, which a frame Value cannot.
//
//   auto d = gui::Desc::table({{"name", "ok"}, {"width", 90},
//                              {"openTrans", gui::Desc::table()},
//                              {"onPressed", [](gui::Control&) { ... }}});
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

namespace gui {

class Control;
class DescTable;
using ControlPtr = std::shared_ptr<Control>;

class Desc {
public:
    using Action = std::function<void()>;          // a callback called without arguments
    using Handler = std::function<void(Control&)>;  // a callback given the control

    Desc() = default;
    Desc(std::nullptr_t) {}
    Desc(bool b) : v_(b) {}
    template <class N>
        requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
    Desc(N n) : v_(double(n)) {}
    Desc(const char* s) : v_(std::string(s)) {}
    Desc(std::string s) : v_(std::move(s)) {}
    // Reference points are kept as numbers, so a description can carry one.
    Desc(eng::RefPoint r) : v_(double(int(r))) {}
    template <class T>
        requires std::derived_from<T, Control>
    Desc(std::shared_ptr<T> c) {
        if (c) v_ = ControlPtr(std::move(c));
    }
    Desc(Action f) {
        if (f) v_ = std::move(f);
    }
    Desc(Handler f) {
        if (f) v_ = std::move(f);
    }
    template <class F>
        requires(std::invocable<F> && !std::is_same_v<std::decay_t<F>, Action>)
    Desc(F f) : v_(Action(std::move(f))) {}
    template <class F>
        requires(std::invocable<F, Control&> && !std::invocable<F> &&
                 !std::is_same_v<std::decay_t<F>, Handler>)
    Desc(F f) : v_(Handler(std::move(f))) {}

    static Desc table();
    static Desc table(std::initializer_list<std::pair<Key, Desc>> items);
    static Desc list(std::initializer_list<Desc> items);
    // A colour table {r, g, b, a}, components 0 to 255.
    static Desc rgba(double r, double g, double b, double a = 255);

    bool isNil() const { return v_.index() == 0; }
    bool isBool() const { return v_.index() == 1; }
    bool isNumber() const { return v_.index() == 2; }
    bool isString() const { return v_.index() == 3; }
    bool isTable() const { return v_.index() == 4; }
    bool isControl() const { return v_.index() == 5; }
    bool isAction() const { return v_.index() == 6; }
    bool isHandler() const { return v_.index() == 7; }
    bool isFunction() const { return isAction() || isHandler(); }
    // Everything but nil and false.
    bool truthy() const { return !(isNil() || (isBool() && !std::get<1>(v_))); }
    // Exactly the boolean true or false (a missing value is neither).
    bool isTrue() const { return isBool() && std::get<1>(v_); }
    bool isFalse() const { return isBool() && !std::get<1>(v_); }

    bool asBool(bool def = false) const { return isBool() ? std::get<1>(v_) : def; }
    double asNumber(double def = 0) const { return isNumber() ? std::get<2>(v_) : def; }
    std::string asString(const std::string& def = {}) const { return isString() ? std::get<3>(v_) : def; }
    eng::RefPoint asRefPoint(eng::RefPoint def = eng::RefPoint::TopLeft) const;
    ControlPtr asControl() const { return isControl() ? std::get<5>(v_) : nullptr; }
    Action asAction() const { return isAction() ? std::get<6>(v_) : Action{}; }
    Handler asHandler() const { return isHandler() ? std::get<7>(v_) : Handler{}; }
    // Calls an action, or a handler with the control; anything else does nothing.
    void call(Control& self) const;

    // Table access; on a non-table get answers nil and set does nothing. Setting nil removes.
    Desc get(const Key& k) const;
    Desc operator[](const Key& k) const { return get(k); }
    Desc operator[](const char* k) const { return get(Key(k)); }
    Desc operator[](int k) const { return get(Key(k)); }
    void set(const Key& k, Desc v) const;
    bool has(const Key& k) const { return !get(k).isNil(); }
    size_t size() const;
    size_t length() const;  // keys 1, 2, ... in a row
    std::vector<std::pair<Key, Desc>> items() const;

    // Same value; tables, controls and handlers by identity.
    bool same(const Desc& o) const;
    // The text of a scalar (numbers in the saved-file form).
    std::string toString() const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<DescTable>, ControlPtr, Action,
                 Handler>
        v_;
};

// Keys keep the order they were first set in.
class DescTable {
public:
    Desc get(const Key& k) const;
    void set(const Key& k, Desc v);
    size_t size() const { return index_.size(); }
    std::vector<std::pair<Key, Desc>> items() const;

private:
    std::vector<std::pair<Key, Desc>> entries_;
    std::unordered_map<Key, size_t, KeyHash> index_;
};

}  // namespace gui
