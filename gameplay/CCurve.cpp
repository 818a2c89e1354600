/*
 * Moves an owner along random Bezier legs, one after another. buildCurve starts at the owner's
 * position, picks control points and samples the leg into bezierSegment_; update turns elapsed
 * time into a point index and places the owner there. When the index passes the last point, a new
 * leg is built or, on an escape path, the owner is told to leave. A leg refused by the per-frame
 * budget is retried by later updates.
 */
#include "gameplay/CCurve.h"

#include <cmath>

#include "engine/Engine.h"
#include "frame/Log.h"
#include "gameplay/MathRandom.h"

int buildCurvPframe = 0;

float lineLen(const eng::Point& a, const eng::Point& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Any type other than 2 is stored as 0, so the rest of the code needs only the one test.
CCurve::CCurve(Owner* owner, const Value& border, double speed_, int type_)
    : speed(speed_), type(type_ == 2 ? 2 : 0), hWorm_(owner) {
    top_ = float(border["top"].asNumber());
    bottom_ = float(border["bottom"].asNumber());
    left_ = float(border["left"].asNumber());
    right_ = float(border["right"].asNumber());
    bezierSegment_.resize(kInitialPoints);
    RecalcBorder();
}

CCurve::~CCurve() { removeDebugLines(); }

// Runs by itself only at construction; call it again when the owner's size or scale changes, or
// the band stays as it was.
void CCurve::RecalcBorder() {
    if (!hWorm_) return;
    const eng::Point size = hWorm_->curveSize();
    const eng::Point sc = hWorm_->curveScale();
    minX = left_ + size.x / 2;
    minY = top_ + size.y / 2;
    maxX = eng::kScreenW - right_ - size.x / 2 * std::fabs(sc.x);
    maxY = eng::kScreenH - bottom_ - size.y / 2 * std::fabs(sc.y);
}

// Reuses the points of earlier legs and grows the buffer only when a leg is longer. Entries past
// segmentsCount are therefore leftovers and must not be read.
void CCurve::store(size_t& n, const eng::Point& p) {
    if (n >= bezierSegment_.size()) bezierSegment_.push_back(p);
    else bezierSegment_[n] = p;
    ++n;
}

void CCurve::buildCurve() {
    if (!hWorm_) return;
    if (buildCurvPframe > 0) {
        // The budget is spent: the owner stands still until an update in a later frame gets its
        // turn.
        needRebuildCurve = true;
        return;
    }
    ++buildCurvPframe;
    static const std::string kProfileLabel = "CCurve.methods:buildCurve()";
    StartTimer(kProfileLabel);
    p1 = hWorm_->curvePosition();
    chooseLeg();
    sampleLeg();
    pointInc = 2;
    // The owner already stands on point 1, so counting starts at 2. At speed 1 an update of 30 ms
    // brings it to 3, while one of 15 ms gives 2.5 and so point 2.
    pointIncFloat = 2;
    prevX = bezierSegment_[0].x;
    prevY = bezierSegment_[0].y;
    needRebuildCurve = false;
    EndTimer(kProfileLabel);
}

void CCurve::chooseLeg() {
    auto rx = [this] { return float(mathRandom(minX, maxX)); };
    auto ry = [this] { return float(mathRandom(minY, maxY)); };
    // With minX 20 and maxX 460 the width is 440: an end drawn at 300 becomes -230, one drawn at
    // 450 becomes 710.
    if (type == 2) {
        c1.x = rx(); c1.y = ry();
        c2.x = rx(); c2.y = ry();
        p2.x = rx(); p2.y = ry();
        // The band's width, not its middle, decides the side: most legs leave to the left.
        p2.x = p2.x < maxX - minX ? minX - 250 : maxX + 250;
        notFirstRun = true;
    } else if (!notFirstRun) {
        c1.x = rx(); c1.y = ry();
        c2.x = rx(); c2.y = ry();
        p2.x = rx(); p2.y = ry();
        notFirstRun = true;
    } else {
        // Leave in the direction the last leg arrived.
        c1 = {2 * p2.x - c2.x, 2 * p2.y - c2.y};
        // c1 has to be computed before these draws, since it mirrors the old c2 through the old
        // p2, which keeps the joint smooth. With p2 (100, 50) and c2 (80, 60) it becomes (120,
        // 40).
        p2.x = rx(); p2.y = ry();
        c2.x = rx(); c2.y = ry();
    }
}

void CCurve::sampleLeg() {
    size_t n = 0;
    eng::Point prev{};
    for (int k = 0; k < kSamples; ++k) {
        // t stops at 39/40: the first sample is p1 itself, and p2 is approached but not stored.
        const float t = float(k) / kSamples, u = 1 - t;
        const float a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        const eng::Point s{a * p1.x + b * c1.x + c * c2.x + d * p2.x, a * p1.y + b * c1.y + c * c2.y + d * p2.y};
        if (k > 0) {
            const float dist = lineLen(prev, s);
            if (dist > kMaxGap) {
                // A gap of 7 gives 3 parts, so two points go in between, about 2.33 apart; the
                // sample itself is stored after the loop.
                const int parts = int(std::floor(dist / kMaxGap));
                for (int i = 1; i < parts; ++i) {
                    const float f = float(i) / float(parts);
                    store(n, {prev.x + f * (s.x - prev.x), prev.y + f * (s.y - prev.y)});
                }
            }
        }
        store(n, s);
        prev = s;
    }
    segmentsCount = int(n);
}

void CCurve::update(double dt) {
    if (!hWorm_) return;
    // A waiting leg uses up the whole update, because the old leg's index is already past its end.
    if (needRebuildCurve) {
        buildCurve();
        return;
    }
    pointIncFloat += dt * speed / kMsPerPoint;
    pointInc = int(std::floor(pointIncFloat));
    if (pointInc <= segmentsCount) {
        moveAlongThesegment(pointInc);
    } else if (type == 2) {
        // The owner may be removed by this: touch nothing afterwards.
        hWorm_->SelfDeath();
    } else {
        buildCurve();
    }
}

void CCurve::moveAlongThesegment(int index) {
    if (!hWorm_ || index < 1 || index > segmentsCount) return;
    const eng::Point& p = bezierSegment_[size_t(index - 1)];
    const float x = p.x;
    float y = p.y;
    // Only y is held inside the band. x stays free, which lets an escape leg carry the owner off
    // the side.
    if (y > maxY) y = maxY;
    if (y < minY) y = minY;
    hWorm_->setPos(x, y);
    // On a purely vertical step the owner keeps its facing.
    if (x != prevX) hWorm_->SetSpriteDir(x > prevX ? 1 : -1);
    prevX = x;
    prevY = y;
}

void CCurve::CleanBezierSegment() {
    bezierSegment_.clear();
    bezierSegment_.shrink_to_fit();
    // With no points counted, moveAlongThesegment refuses every index and the emptied buffer is
    // not read.
    segmentsCount = 0;
}

void CCurve::removeDebugLines() {
    if (line_) {
        line_->removeSelf();
        line_.reset();
    }
}

void CCurve::dispose() {
    CleanBezierSegment();
    removeDebugLines();
    // Without an owner, update and buildCurve return at once, so late calls do nothing.
    hWorm_ = nullptr;
}

void CCurve::drawBezierSegment() {
    removeDebugLines();
    if (segmentsCount < 2) return;
    const eng::Point& first = bezierSegment_[0];
    const eng::Point& second = bezierSegment_[1];
    line_ = eng::display::newLine(nullptr, first.x, first.y, second.x, second.y);
    if (!line_) return;
    for (int i = 3; i <= segmentsCount; ++i) {
        const eng::Point& p = bezierSegment_[size_t(i - 1)];
        // Later points are given relative to the first one, while newLine above takes its two
        // points in screen coordinates.
        line_->append(p.x - first.x, p.y - first.y);
    }
    line_->setColor({1.0f, 128 / 255.0f, 0, 1});
    line_->lineWidth = 2;
}
