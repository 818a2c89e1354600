#pragma once
// The base library: the resolution-aware picture loader, the picture scale, the scaled text,
// the strict hit tests and small table helpers.
#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/Files.h"
#include "frame/Value.h"

extern std::string sysModel;      // the device's model name
extern std::string deviceString;  // its hardware architecture

// A picture from a resource path (e.g. spritesPath + "GS_MainMenu/Title.png") shown at w by h
// points, made on the stage. At g_scale 2 the twin "...-x2.png" is taken when it exists.
// nullptr (and a logged line naming the file) when neither exists.
std::shared_ptr<eng::Image> newImageRectx2(const std::string& file, float w, float h);
// The same rule with a parent group and a base folder (pictures in the documents folder).
std::shared_ptr<eng::Image> newImageRectx2fullParam(eng::Group* parent, const std::string& file,
                                                    eng::Base base, float w, float h);
// The twin's name at a scale: every ".png" (any character for the dot) becomes "-x<scale>.png".
std::string TwinFileName(const std::string& file, int scale);
// The twin of the picture scale when the folder has it, else the file itself.
std::string TwinIfPresent(const std::string& file, eng::Base base);

bool doesDeviceSupportHighRes();
// The saved `scale`, or 2 on devices that support it, else 1.
int getPreferableScale();

// A text whose top-left corner is at (x, y), drawn at size * g_scale and scaled back, with its
// reference point at that corner (at every scale). Made on the stage.
std::shared_ptr<eng::Text> NewTextWScale(const std::string& text, float x, float y,
                                         const std::string& font, float size);

// Rectangle with corners p1 (top left) and p2 (bottom right).
struct HitRect {
    eng::Point p1, p2;
};
// A rectangle table {p1={x=,y=}, p2={x=,y=}}.
HitRect HitRectFromValue(const Value& rect);

// Strictly inside the object's content bounds: a point on an edge is outside.
bool isSpriteCollided(float x, float y, const eng::DisplayObject& object);
// The same with the bounds widened by marginX on the left and right and marginY at the top
// and bottom, for targets too small to hit with a finger.
bool isSpriteCollided(float x, float y, const eng::DisplayObject& object, float marginX, float marginY);
// Strictly inside: edges are outside.
bool isPointInRectangle(float x, float y, const HitRect& rect);
bool isPointInRectangle(float x, float y, const Value& rect);
// Circle (cx, cy, r) against the rectangle at (rx, ry) of rw by rh, edges included.
bool RectCircleIntersection(float cx, float cy, float r, float rx, float ry, float rw, float rh);
float DitanceBetweenPoints(float x1, float y1, float x2, float y2);
// True when the segment from (x1, y1) to (x2, y2) meets the circle (cx, cy, r): some point of
// it, an end included, lies at most r from the centre (so touching counts, as for the
// rectangle). A segment of no length is tested as its one point.
bool LineCircleIntersection(float x1, float y1, float x2, float y2, float cx, float cy, float r);
// Content bounds overlap or touch.
bool isCollided(const eng::DisplayObject& a, const eng::DisplayObject& b);

// table.copy: nil for nil; a new table, inner tables copied when deep, shared otherwise.
Value tableCopy(const Value& t, bool deep);
// Key and value pairs of any kind of key.
size_t TableSize(const Value& t);
// Prints "++++++++", a line "[key]= value" per pair, then "-------".
void PrintTable(const Value& t);

// Whether a regular file of that name is in the documents folder, where the game keeps what it
// writes (saved files, downloaded pictures); the resource folder's files come with the build.
// A name that would leave the folder is not there.
bool isFileExist(const std::string& name);

// Kept from the older library, with no caller: they change nothing.
void lock();
void unlock();
