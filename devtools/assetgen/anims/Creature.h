// What every creature's sprite set is made of: its pose in one frame, the drawing bits the
// creatures share and the sequences built from a creature's pose (walk, turn, spawn,
// attack, death). Every creature is drawn facing left: the game shows the picture as drawn
// for a creature heading left and mirrors it for one heading right. A "Turn" is played
// after the facing has already changed, so it runs from facing right to facing left as
// drawn, ending in the walking pose.
#pragma once

#include "Art.h"
#include "SetDef.h"

#include <functional>

namespace animgen::creature {

using namespace art;

// How a creature stands in one frame.
struct Pose {
    double phase = 0;   // walk or wing cycle, 0..1
    double scale = 1;   // 1 = natural size
    double flip = 1;    // horizontal scale: 1 faces left (as drawn), -1 faces right
    double rot = 0;     // lean, radians (positive leans the head down)
    double dx = 0, dy = 0;
    double open = 0;    // mouth / claws / stinger action, 0..1
    double squash = 0;  // flattening, 0..1
    double alpha = 1;
    bool dead = false;  // crossed-out eyes
};

using PoseFn = void (*)(cairo_t*, const Pose&);

// Draws with the pose applied about the creature's ground line groundY.
void withPose(cairo_t* cr, const Pose& p, double groundY, const std::function<void()>& draw);
// The outline width that stays even when the pose scales the drawing.
double lineFor(const Pose& p);
// Crossed-out eyes.
void deadEyes(cairo_t* cr, double x, double y, double r, double a);
void wing(cairo_t* cr, double x, double y, double len, double width, double angle, double a);
// The star and rays of a strike on the glass.
void impact(cairo_t* cr, double x, double y, double r, double a);
void sparkles(cairo_t* cr, double u, double radius, double a);

// Sequences made from a pose.
DrawFn move(PoseFn pose, double bob);
DrawFn turn(PoseFn pose);
// Out of the burst cocoon: grows from small with a shake and sparkles.
DrawFn spawn(PoseFn pose, double radius);
// Rears back, lunges at the glass and strikes on frame `strike` (from 1), then recovers.
DrawFn attack(PoseFn pose, int strike, double reach, double front);
DrawFn deathFrames(PoseFn pose);

}  // namespace animgen::creature
