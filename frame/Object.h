#pragma once
// An object a Value may hold: the root of the toolkit's class scheme (containers, vectors,
// graph, controls all derive from it), which is how the toolkit's copies and files tell its
// objects from plain tables: copies leave them out, and its serializer writes only those
// that allow it.
#include <string>

class Object {
public:
    virtual ~Object() = default;
    virtual const char* className() const = 0;
    // Set on the classes whose objects the toolkit serializer may write.
    virtual bool canBeSerialized() const { return false; }
    // The object's `name` field, when its class has one (a control's name).
    virtual std::string objectName() const { return {}; }
    // "<class>: <address>", as objects are shown in listings and warnings.
    virtual std::string toString() const;
};
