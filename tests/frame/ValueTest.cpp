// The dynamic value's functions and objects (tables and scalars: the saved-file tests).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/Value.h"

namespace {

struct Point : Object {
    explicit Point(double x) : x(x) {}
    const char* className() const override { return "Point"; }
    double x;
};

struct Other : Object {
    const char* className() const override { return "Other"; }
};

// A handler in a table is given the object that calls it, and only an object of its own
// class; a plain function ignores its caller.
TEST(ValueFunctions, HandlersAreGivenTheirCaller) {
    Point point(3);
    Other other;
    std::vector<double> seen;
    int plain = 0;
    const Value t = Value::table({{"h", [&](Point& p) { seen.push_back(p.x); }}, {"f", [&] { ++plain; }}});
    ASSERT_TRUE(t["h"].isFunction());
    t["h"].call(point);
    t["h"].call(other);
    t["h"].call();
    t["f"].call(point);
    EXPECT_EQ(seen, std::vector<double>{3});
    EXPECT_EQ(plain, 1);
    // An empty handler is no value at all, as an empty function is.
    EXPECT_TRUE(Value(std::function<void(Point&)>{}).isNil());
    EXPECT_TRUE(Value(Value::Function{}).isNil());
}

TEST(ValueObjects, HeldByIdentityAndTakenBackByClass) {
    auto p = std::make_shared<Point>(1);
    const Value v = p;
    EXPECT_TRUE(v.isObject());
    EXPECT_EQ(v.as<Point>(), p);
    EXPECT_EQ(v.as<Other>(), nullptr);
    EXPECT_TRUE(v.same(Value(p)));
    EXPECT_FALSE(v.same(Value(std::make_shared<Point>(1))));
    EXPECT_TRUE(Value(std::shared_ptr<Point>()).isNil());
}

}  // namespace
