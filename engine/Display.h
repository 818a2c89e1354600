#pragma once
// The display list: a tree of display objects under the stage, in logical points.
//
// Every object has a local geometry box and a reference point inside it. x and y place
// the reference point in the parent's coordinates; scale and rotation turn about it:
//   parent <- translate(x, y) * rotate(rotation) * scale(xScale, yScale) * translate(-ref)
// Pictures, rectangles, texts and sprites have their box centred on their local origin and
// their reference point at the centre; groups and lines have their origin at (0, 0) and the
// reference point there.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {

class Group;
class Texture;

enum class RefPoint {
    TopLeft, TopCenter, TopRight,
    CenterLeft, Center, CenterRight,
    BottomLeft, BottomCenter, BottomRight,
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    enum class Kind { Group, Image, Rect, Text, Line, Sprite };

    explicit DisplayObject(Kind kind) : kind_(kind) {}
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Kind kind() const { return kind_; }

    float x = 0, y = 0;
    float xScale = 1, yScale = 1;  // negative mirrors
    float rotation = 0;            // degrees, clockwise on screen
    float alpha = 1;
    bool isVisible = true;
    std::string name;              // a tag for tests and logs; the engine ignores it

    // Box of the object's own geometry in local coordinates, before any transform.
    virtual Bounds localBounds() const = 0;
    // Unscaled size of that box.
    float width() const;
    float height() const;

    // Moves the reference point and keeps the object where it is on screen.
    // A named point follows the box when it changes size (a text that grows keeps its corner).
    void setReferencePoint(RefPoint where);
    void setReferencePoint(float localX, float localY);
    Point referencePoint() const;  // in local coordinates

    // Relative changes, as the platform offers them.
    void scale(float sx, float sy) { xScale *= sx; yScale *= sy; }
    void translate(float dx, float dy) { x += dx; y += dy; }

    // Bounds of the transformed box on the logical screen (the parents' transforms included).
    Bounds contentBounds() const;
    Point localToContent(float localX, float localY) const;
    Point contentToLocal(float screenX, float screenY) const;

    Group* parent() const { return parent_; }
    // True once removeSelf was called (or the object was taken out of its group).
    // A removed object may still be held and queried.
    bool isRemoved() const { return removed_; }
    void removeSelf();
    void toFront();
    void toBack();

    // Visible on screen: itself and every parent visible, and attached to the stage.
    bool isOnStage() const;

    // The full transform from local coordinates to the logical screen.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // screen = (a*x + c*y + tx, b*x + d*y + ty)
        Point apply(float px, float py) const { return {a * px + c * py + tx, b * px + d * py + ty}; }
        Affine then(const Affine& inner) const;  // this * inner
        Affine inverse() const;
    };
    Affine localTransform() const;    // local -> parent
    Affine screenTransform() const;   // local -> logical screen

protected:
    friend class Group;
    // For kinds whose reference point is their origin rather than the centre of their box.
    void useOriginAsReference() { refNamed_.reset(); refCustom_ = {}; }
    Group* parent_ = nullptr;
    bool removed_ = false;

private:
    Kind kind_;
    std::optional<RefPoint> refNamed_ = RefPoint::Center;
    Point refCustom_{};
    friend class DisplayAccess;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

// Bounding box of a local box's four corners under a transform.
Bounds transformBox(const DisplayObject::Affine& m, const Bounds& b);

class Group : public DisplayObject {
public:
    Group();
    ~Group() override;
    Bounds localBounds() const override;  // union of the children's boxes; empty at (0,0)

    // Inserting takes the child out of its old group first. Later children draw above.
    void insert(const DisplayPtr& child);               // on top
    void insert(size_t index, const DisplayPtr& child); // 0 = bottom; clamped to the top
    void remove(const DisplayPtr& child);
    void remove(size_t index);
    void removeAll();
    size_t numChildren() const { return children_.size(); }
    const DisplayPtr& child(size_t index) const { return children_.at(index); }
    const std::vector<DisplayPtr>& children() const { return children_; }
    std::optional<size_t> indexOf(const DisplayObject* child) const;

    // Clips the group's drawing (and its children's) to a box in the group's local
    // coordinates. A bitmap mask clips to the opaque area of the picture's box.
    void setMask(const Bounds& localBox);
    void setBitmapMask(const std::string& resourcePath, float centerX, float centerY);
    void clearMask();
    const std::optional<Bounds>& mask() const { return mask_; }

    // For a group of many pictures that stay where they are (the cracks on the glass): the
    // renderer draws each picture once and shows the group from a few layers of the
    // output's size, with the same pixels as drawing them one by one. A group that holds
    // anything but plain pictures is drawn as usual.
    bool drawAsLayer = false;

private:
    friend class DisplayObject;
    std::vector<DisplayPtr> children_;
    std::optional<Bounds> mask_;
};

using GroupPtr = std::shared_ptr<Group>;

class Image : public DisplayObject {
public:
    Image(std::shared_ptr<Texture> tex, float w, float h);
    Bounds localBounds() const override { return {-w_ / 2, -h_ / 2, w_ / 2, h_ / 2}; }
    void setSize(float w, float h) { w_ = w; h_ = h; }
    // Multiplies the picture's colours.
    void setFillColor(Color c) { tint = c; }
    Color tint{};
    const std::shared_ptr<Texture>& texture() const { return tex_; }
    const std::string& path() const;

private:
    std::shared_ptr<Texture> tex_;
    float w_, h_;
};

class Rect : public DisplayObject {
public:
    Rect(float w, float h);
    Bounds localBounds() const override { return {-w_ / 2, -h_ / 2, w_ / 2, h_ / 2}; }
    void setSize(float w, float h) { w_ = w; h_ = h; }
    void setFillColor(Color c) { fill = c; }
    void setStrokeColor(Color c) { stroke = c; }
    Color fill{1, 1, 1, 1};
    Color stroke{0, 0, 0, 0};
    float strokeWidth = 0;  // the stroke is centred on the rectangle's edge

private:
    float w_, h_;
};

class Text : public DisplayObject {
public:
    Text(std::string text, std::string font, float size);
    Bounds localBounds() const override;
    void setText(const std::string& t);
    void setSize(float size);
    void setTextColor(Color c);
    const std::string& text() const { return text_; }
    const std::string& font() const { return font_; }
    float size() const { return size_; }
    Color color() const { return color_; }
    // Measured size of the laid-out text in points (at its own size, before scale).
    float measuredWidth() const;
    float measuredHeight() const;
    // From the top of the box to the first line's baseline, and how far the figures rise
    // above that baseline, in points (at its own size, before scale).
    float baseline() const;
    float figureHeight() const;
    // Bumped whenever text, size or colour change; the renderer remakes its texture then.
    unsigned revision() const { return revision_; }
    // Texts are measured at this many pixels per point, whatever the window's scale.
    static constexpr float kMeasureScale = 2.0f;

private:
    void measure() const;
    std::string text_, font_;
    float size_;
    Color color_{1, 1, 1, 1};
    unsigned revision_ = 0;
    mutable unsigned measuredRevision_ = ~0u;
    mutable float mw_ = 0, mh_ = 0, ascent_ = 0, figures_ = 0;
};

// A line or polyline; points are local coordinates, the first one at (0, 0) of the object
// once made through display::newLine (the object's x, y is the first point).
class Line : public DisplayObject {
public:
    Line();
    Bounds localBounds() const override;
    void append(float localX, float localY) { points.push_back({localX, localY}); }
    void setColor(Color c) { color = c; }
    std::vector<Point> points;
    Color color{1, 1, 1, 1};
    float lineWidth = 1;
};

}  // namespace eng
