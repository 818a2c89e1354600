#pragma once
// A random path of cubic Bezier legs inside a band of the screen. Each leg is sampled once
// into points at most about 2 points apart, and the owner steps along them. Building a leg
// is the costly part, so all paths together build at most one leg per frame
// (`buildCurvPframe`, reset by the level at the start of each of its updates).
// A path of type 2 is an escape path: its legs end far beyond the band's side and the owner
// leaves (SelfDeath) at the end of its first leg.
#include <memory>
#include <vector>

#include "engine/Display.h"
#include "engine/Types.h"
#include "frame/Value.h"

// Legs built in the current frame, over all paths.
extern int buildCurvPframe;

// Euclidean distance.
float lineLen(const eng::Point& a, const eng::Point& b);

class CCurve {
public:
    // What the path needs of the object it moves.
    class Owner {
    public:
        virtual ~Owner() = default;
        // The sprite's position, unscaled size and scale factors.
        virtual eng::Point curvePosition() const = 0;
        virtual eng::Point curveSize() const = 0;
        virtual eng::Point curveScale() const = 0;
        virtual void setPos(float x, float y) = 0;
        virtual void SetSpriteDir(int dir) = 0;
        virtual void SelfDeath() = 0;
    };

    static constexpr double kMsPerPoint = 30;   // at speed 1
    static constexpr int kSamples = 40;
    static constexpr float kMaxGap = 2;
    static constexpr size_t kInitialPoints = 450;

    // border: {top, bottom, left, right}; speed 1 when absent (nil); type 2 is an escape path.
    CCurve(Owner* owner, const Value& border, double speed = 1, int type = 0);
    ~CCurve();

    void RecalcBorder();
    void buildCurve();
    void update(double dt);
    void moveAlongThesegment(int index);  // from 1
    void dispose();
    void drawBezierSegment();  // debug aid

    // State, for the owner and for tests.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    eng::Point p1{}, c1{}, c2{}, p2{};
    int segmentsCount = 0;
    bool needRebuildCurve = false;
    bool notFirstRun = false;
    int pointInc = 0;
    double pointIncFloat = 0;
    float prevX = 0, prevY = 0;
    double speed = 1;
    int type = 0;

    // The i-th point of the current leg, from 1.
    const eng::Point& point(int i) const { return bezierSegment_[size_t(i - 1)]; }
    size_t capacity() const { return bezierSegment_.size(); }

private:
    void CleanBezierSegment();
    void removeDebugLines();
    void store(size_t& n, const eng::Point& p);
    // The new leg's control points and end: random in the band, the first leg and an escape
    // leg anywhere, a later one leaving the way the last arrived.
    void chooseLeg();
    // The leg as points along the Bezier curve, none further than kMaxGap apart.
    void sampleLeg();

    Owner* hWorm_;
    float top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
    std::vector<eng::Point> bezierSegment_;
    std::shared_ptr<eng::Line> line_;
};
