/*
 * Holds the geometry and the tree edits of the display list. Positions are not cached: a point or
 * box goes to the screen by composing each object's local transform with those of its parents, and
 * a group's box is the union of its children's, so a change to a field shows in the next query.
 * Groups own their children through shared pointers while a child points back with a raw one, so
 * code that moves or drops a child must update the list, the back pointer and the removed flag
 * together. Texts are the exception to computing afresh: they keep their measured size until their
 * revision changes.
 */
#include "engine/Display.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FontCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Point namedPoint(RefPoint where, const Bounds& b) {
    const float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    switch (where) {
        case RefPoint::TopLeft: return {b.xMin, b.yMin};
        case RefPoint::TopCenter: return {cx, b.yMin};
        case RefPoint::TopRight: return {b.xMax, b.yMin};
        case RefPoint::CenterLeft: return {b.xMin, cy};
        case RefPoint::Center: return {cx, cy};
        case RefPoint::CenterRight: return {b.xMax, cy};
        case RefPoint::BottomLeft: return {b.xMin, b.yMax};
        case RefPoint::BottomCenter: return {cx, b.yMax};
        case RefPoint::BottomRight: return {b.xMax, b.yMax};
    }
    // Reached only by a value outside the named ones, which gets the centre.
    return {cx, cy};
}


}  // namespace

// Bounding box of a local box's four corners under a transform.
Bounds transformBox(const DisplayObject::Affine& m, const Bounds& b) {
    // Rotation or a negative scale can make any corner the extreme one, so all four are mapped
    // before taking the limits: x from 0 to 10 under xScale -1 becomes -10 to 0.
    const Point p[4] = {m.apply(b.xMin, b.yMin), m.apply(b.xMax, b.yMin), m.apply(b.xMin, b.yMax),
                        m.apply(b.xMax, b.yMax)};
    Bounds r{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Point& q : p) {
        r.xMin = std::min(r.xMin, q.x);
        r.yMin = std::min(r.yMin, q.y);
        r.xMax = std::max(r.xMax, q.x);
        r.yMax = std::max(r.yMax, q.y);
    }
    return r;
}

// ---- transform arithmetic ----

DisplayObject::Affine DisplayObject::Affine::then(const Affine& n) const {
    // The argument is applied first, then this transform. With a scale of 2 and tx 10 here and tx
    // 5 in the argument, the result has tx 2 * 5 + 10 = 20.
    return {a * n.a + c * n.b,  b * n.a + d * n.b,  a * n.c + c * n.d,
            b * n.c + d * n.d,  a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
}

DisplayObject::Affine DisplayObject::Affine::inverse() const {
    const float det = a * d - b * c;
    // The all-zero result maps every point to (0, 0), so contentToLocal gives that for an object
    // scaled to nothing instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};  // a zero scale collapses everything to one point
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

DisplayObject::~DisplayObject() = default;

float DisplayObject::width() const { return localBounds().width(); }
float DisplayObject::height() const { return localBounds().height(); }

Point DisplayObject::referencePoint() const {
    if (refNamed_) return namedPoint(*refNamed_, localBounds());
    return refCustom_;
}

DisplayObject::Affine DisplayObject::localTransform() const {
    const float r = rotation * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    const Point ref = referencePoint();
    Affine m;
    m.a = cs * xScale;
    m.b = sn * xScale;
    m.c = -sn * yScale;
    m.d = cs * yScale;
    // The translation is picked so that the reference point lands exactly on (x, y). With x = 100,
    // xScale 2, no rotation and a reference at local -20, tx is 100 + 40 = 140, and -20 maps to
    // -40 + 140 = 100.
    m.tx = x - (m.a * ref.x + m.c * ref.y);
    m.ty = y - (m.b * ref.x + m.d * ref.y);
    return m;
}

DisplayObject::Affine DisplayObject::screenTransform() const {
    Affine m = localTransform();
    // Each parent goes on the left, so the innermost transform acts first. The walk ends at the
    // topmost group, whether or not that is the stage.
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform().then(m);
    return m;
}

void DisplayObject::setReferencePoint(RefPoint where) {
    const Point newRef = namedPoint(where, localBounds());
    // Must be taken while the old reference point is still set, since the transform depends on it.
    // An unscaled rectangle 100 wide, centred at x = 50, gets x = 0 when its reference becomes
    // TopLeft.
    const Affine m = localTransform();
    // Keep the screen position: the new reference point lands where it already was.
    const Point moved = m.apply(newRef.x, newRef.y);
    refNamed_ = where;
    x = moved.x;
    y = moved.y;
}

void DisplayObject::setReferencePoint(float localX, float localY) {
    const Affine m = localTransform();
    const Point moved = m.apply(localX, localY);
    // With no name set, the point stays at these coordinates even when the box changes size.
    refNamed_.reset();
    refCustom_ = {localX, localY};
    x = moved.x;
    y = moved.y;
}

Bounds DisplayObject::contentBounds() const { return transformBox(screenTransform(), localBounds()); }

Point DisplayObject::localToContent(float localX, float localY) const {
    return screenTransform().apply(localX, localY);
}

Point DisplayObject::contentToLocal(float screenX, float screenY) const {
    return screenTransform().inverse().apply(screenX, screenY);
}

void DisplayObject::removeSelf() {
    // An object with a parent is held by that group's shared pointer, which shared_from_this
    // needs. One without a parent is only marked.
    if (parent_) {
        parent_->remove(shared_from_this());
    } else {
        removed_ = true;
    }
}

void DisplayObject::toFront() {
    if (!parent_) return;
    Group* p = parent_;
    auto self = shared_from_this();
    // Inserting into the same group takes the object out first, so the others keep their order.
    p->insert(self);
}

void DisplayObject::toBack() {
    if (!parent_) return;
    Group* p = parent_;
    auto self = shared_from_this();
    p->insert(0, self);
}

bool DisplayObject::isOnStage() const {
    const DisplayObject* o = this;
    while (true) {
        if (!o->isVisible) return false;
        if (!o->parent_) break;
        o = o->parent_;
    }
    if (!Engine::exists()) return false;
    Engine& e = Engine::current();
    // A tree that hangs from neither root is off stage, however visible its objects are.
    return o == &e.stage() || o == &e.overlay();
}

// ---- Group ----

Group::Group() : DisplayObject(Kind::Group) { useOriginAsReference(); }

Group::~Group() {
    // Children may outlive the group through other holders, and their raw parent pointer would
    // then dangle.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->removed_ = true;
    }
}

Bounds Group::localBounds() const {
    // Without this flag the zero box would stretch the union to the origin: one child spanning 100
    // to 120 must give 100 to 120, not 0 to 120. Hidden children count too, and the mask is not
    // applied.
    bool any = false;
    Bounds r{};
    for (const auto& c : children_) {
        const Bounds b = transformBox(c->localTransform(), c->localBounds());
        if (!any) {
            r = b;
            any = true;
        } else {
            r.xMin = std::min(r.xMin, b.xMin);
            r.yMin = std::min(r.yMin, b.yMin);
            r.xMax = std::max(r.xMax, b.xMax);
            r.yMax = std::max(r.yMax, b.yMax);
        }
    }
    return r;
}

void Group::insert(const DisplayPtr& child) { insert(children_.size() + 1, child); }

void Group::insert(size_t index, const DisplayPtr& child) {
    // A refused insert changes nothing: the child stays in its old group.
    if (!child || child.get() == this) return;
    // A group may not end up inside itself.
    for (const Group* p = this; p; p = p->parent_)
        if (p == child.get()) return;
    DisplayPtr keep = child;  // the old parent may hold the only other reference
    if (child->parent_) {
        Group* old = child->parent_;
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        if (it != old->children_.end()) old->children_.erase(it);
    }
    // Clamped after the removal, so within one group the index counts the list without the child:
    // A, B, C with A inserted at 2 becomes B, C, A.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
    keep->removed_ = false;
}

void Group::remove(const DisplayPtr& child) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    remove(static_cast<size_t>(it - children_.begin()));
}

void Group::remove(size_t index) {
    if (index >= children_.size()) return;
    DisplayPtr c = children_[index];  // lives until we are done with it
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    c->parent_ = nullptr;
    c->removed_ = true;
}

void Group::removeAll() {
    std::vector<DisplayPtr> old;
    // The group is already empty when the children are released at the end of this function.
    old.swap(children_);
    for (auto& c : old) {
        c->parent_ = nullptr;
        c->removed_ = true;
    }
}

std::optional<size_t> Group::indexOf(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return std::nullopt;
}

void Group::setMask(const Bounds& localBox) { mask_ = localBox; }

void Group::setBitmapMask(const std::string& resourcePath, float centerX, float centerY) {
    std::optional<Bounds> opaque;
    if (Engine::exists()) {
        opaque = Engine::current().textures().opaqueBounds(resourcePath);
    }
    if (!opaque) {
        // With no engine or no opaque area found, an earlier mask goes too and the group draws
        // unclipped.
        mask_.reset();
        return;
    }
    // The opaque box is shifted by the given centre: -30 to 30 around centerX 100 clips to 70 to
    // 130.
    mask_ = Bounds{centerX + opaque->xMin, centerY + opaque->yMin, centerX + opaque->xMax, centerY + opaque->yMax};
}

void Group::clearMask() { mask_.reset(); }

// ---- Image, Rect, Line ----

Image::Image(std::shared_ptr<Texture> tex, float w, float h)
    : DisplayObject(Kind::Image), tex_(std::move(tex)), w_(w), h_(h) {}

const std::string& Image::path() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return tex_ ? tex_->path() : none;
}

Rect::Rect(float w, float h) : DisplayObject(Kind::Rect), w_(w), h_(h) {}

Line::Line() : DisplayObject(Kind::Line) { useOriginAsReference(); }

Bounds Line::localBounds() const {
    // The box covers the points only, not lineWidth, so a horizontal line has height 0.
    if (points.empty()) return {};
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

// ---- Text ----

Text::Text(std::string text, std::string font, float size)
    : DisplayObject(Kind::Text), text_(std::move(text)), font_(std::move(font)), size_(size) {}

Bounds Text::localBounds() const {
    const float w = measuredWidth(), h = measuredHeight();
    return {-w / 2, -h / 2, w / 2, h / 2};
}

void Text::setText(const std::string& t) {
    // An unchanged text keeps its revision, which spares a new measurement and a new texture.
    if (t == text_) return;
    text_ = t;
    ++revision_;
}

void Text::setSize(float size) {
    if (size == size_) return;
    size_ = size;
    ++revision_;
}

void Text::setTextColor(Color c) {
    color_ = c;
    ++revision_;
}

float Text::measuredWidth() const {
    measure();
    return mw_;
}

float Text::measuredHeight() const {
    measure();
    return mh_;
}

float Text::baseline() const {
    measure();
    return ascent_;
}

float Text::figureHeight() const {
    measure();
    return figures_;
}

void Text::measure() const {
    // The two revisions start out different, so the first query always measures. An estimate is
    // also kept until the next revision.
    if (measuredRevision_ == revision_) return;
    measuredRevision_ = revision_;
    // Measured at twice the point size (the common window scale) so that layouts agree
    // between headless runs and the window, whatever its size.
    if (Engine::exists()) {
        // Size 12.3 is measured at 25 pixels (24.6 rounded), and a width of 61 pixels then reads
        // as 30.5 points. The minimum of 1 covers sizes that round to 0.
        const int px = std::max(1, static_cast<int>(std::lround(size_ * kMeasureScale)));
        int w = 0, h = 0, ascent = 0, figures = 0;
        FontCache& fonts = Engine::current().fonts();
        if (fonts.measure(font_, px, text_, w, h) && fonts.metrics(font_, px, ascent, figures)) {
            mw_ = static_cast<float>(w) / kMeasureScale;
            mh_ = static_cast<float>(h) / kMeasureScale;
            ascent_ = static_cast<float>(ascent) / kMeasureScale;
            figures_ = static_cast<float>(figures) / kMeasureScale;
            return;
        }
    }
    // No font at all: a plausible estimate keeps layouts sane.
    size_t longest = 0, lines = 1, cur = 0;
    // Counts the longest line in characters, skipping UTF-8 continuation bytes. "ab\ncde" at size
    // 10 has 3 characters and 2 lines, giving 16.5 by 24 points; an empty text has width 0 but the
    // height of one line.
    for (char ch : text_) {
        if (ch == '\n') {
            ++lines;
            cur = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            longest = std::max(longest, ++cur);
        }
    }
    mw_ = static_cast<float>(longest) * size_ * 0.55f;
    mh_ = static_cast<float>(lines) * size_ * 1.2f;
    ascent_ = size_ * 0.95f;
    figures_ = size_ * 0.72f;
}

}  // namespace eng
