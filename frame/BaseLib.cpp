/*
 * Helpers for pictures, text, hit tests and tables. Picture loading and text both read g_scale,
 * taking zero or less as 1: at a higher scale a picture comes from its twin file if there is one,
 * and text is laid out larger, then shrunk, so sizes on screen stay as asked. The hit tests differ
 * in whether a touching edge counts.
 */
#include "frame/BaseLib.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"

std::string sysModel;
std::string deviceString;

std::string TwinFileName(const std::string& file, int scale) {
    // Left to right, without overlaps, any character standing for the dot.
    const std::string twin = "-x" + std::to_string(scale) + ".png";
    std::string out;
    out.reserve(file.size() + 4);
    size_t i = 0;
    while (i < file.size()) {
        // With scale 2 "hero.png" becomes "hero-x2.png". A name with no such four characters comes
        // back unchanged.
        if (i + 3 < file.size() && file.compare(i + 1, 3, "png") == 0) {
            out += twin;
            i += 4;
        } else {
            out += file[i++];
        }
    }
    return out;
}

std::string TwinIfPresent(const std::string& file, eng::Base base) {
    const int scale = g_scale > 0 ? g_scale : 1;
    if (scale == 1) return file;
    // Looking first keeps a missing twin, which is common, out of the log.
    std::string twin = TwinFileName(file, scale);
    return eng::engine().files().exists(base, twin) ? twin : file;
}

std::shared_ptr<eng::Image> newImageRectx2fullParam(eng::Group* parent, const std::string& file,
                                                    eng::Base base, float w, float h) {
    const std::string twin = TwinIfPresent(file, base);
    // A twin that exists but cannot be made into a picture falls back to the plain file. Both get
    // the same w and h. The result can still be null, so callers must check it.
    if (twin != file)
        if (auto img = eng::display::newImageRect(parent, twin, w, h, base)) return img;
    auto img = eng::display::newImageRect(parent, file, w, h, base);
    if (!img) print("No picture " + file, PrintTypes::error);
    return img;
}

std::shared_ptr<eng::Image> newImageRectx2(const std::string& file, float w, float h) {
    return newImageRectx2fullParam(nullptr, file, eng::Base::Resource, w, h);
}

// Besides answering, it fills sysModel and deviceString. getPreferableScale skips this call when a
// scale of 1 or 2 is stored, so do not count on that one to set them.
bool doesDeviceSupportHighRes() {
    const eng::DeviceInfo& d = eng::engine().device();
    sysModel = d.model;
    deviceString = d.architecture;
    return !(deviceString == "iPhone1,2" || deviceString == "iPhone2,1");
}

int getPreferableScale() {
    Value s = Load(kMainSettingsFile);
    Value scale = s["scale"];
    // Only the two scales the options screen stores; anything else lets the device decide.
    if (scale.isNumber() && (scale.asNumber() == 1 || scale.asNumber() == 2)) return scale.asInt();
    return doesDeviceSupportHighRes() ? 2 : 1;
}

std::shared_ptr<eng::Text> NewTextWScale(const std::string& text, float x, float y, const std::string& font,
                                         float size) {
    int scale = g_scale > 0 ? g_scale : 1;
    // At scale 2 a size of 16 is laid out at 32 and shown at half.
    auto t = eng::display::newText(nullptr, text, x, y, font, size * scale);
    if (scale != 1) t->scale(1.0f / scale, 1.0f / scale);
    // The corner is the reference at every scale, so a caller's later moves land the same
    // way whatever the picture scale; scaling about the centre moved the corner inwards, so
    // it is put back where it was asked for.
    t->setReferencePoint(eng::RefPoint::TopLeft);
    t->x = x;
    t->y = y;
    return t;
}

HitRect HitRectFromValue(const Value& rect) {
    Value p1 = rect["p1"], p2 = rect["p2"];
    return {{float(p1["x"].asNumber()), float(p1["y"].asNumber())},
            {float(p2["x"].asNumber()), float(p2["y"].asNumber())}};
}

bool isSpriteCollided(float x, float y, const eng::DisplayObject& object) {
    return isSpriteCollided(x, y, object, 0, 0);
}

bool isSpriteCollided(float x, float y, const eng::DisplayObject& object, float marginX, float marginY) {
    const eng::Bounds b = object.contentBounds();
    // Strict on each side, so a point on the edge misses; a margin of 5 moves each edge out by 5.
    return b.xMin - marginX < x && x < b.xMax + marginX && b.yMin - marginY < y && y < b.yMax + marginY;
}

bool isPointInRectangle(float x, float y, const HitRect& r) {
    return r.p1.x < x && x < r.p2.x && r.p1.y < y && y < r.p2.y;
}

bool isPointInRectangle(float x, float y, const Value& rect) {
    return isPointInRectangle(x, y, HitRectFromValue(rect));
}

bool RectCircleIntersection(float cx, float cy, float r, float rx, float ry, float rw, float rh) {
    bool inX = cx >= rx && cx <= rx + rw;
    bool inY = cy >= ry && cy <= ry + rh;
    if (inX && inY) return true;
    if (cx - r > rx + rw || cx + r < rx || cy - r > ry + rh || cy + r < ry) return false;
    // The spans overlap by now, so a centre level with a side already means contact. Otherwise it
    // lies diagonally off a corner and only the distance to that corner decides: for a 10 by 10
    // box at 0,0 a circle at 13,14 touches from radius 5.
    if (inY || inX) return true;
    float cornerX = cx > rx + rw ? rx + rw : rx;
    float cornerY = cy > ry + rh ? ry + rh : ry;
    return DitanceBetweenPoints(cx, cy, cornerX, cornerY) <= r;
}

float DitanceBetweenPoints(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

bool LineCircleIntersection(float x1, float y1, float x2, float y2, float cx, float cy, float r) {
    // The segment's point nearest the centre: the projection of the centre, held to the ends.
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double len2 = dx * dx + dy * dy;
    // A segment of no length keeps t at 0, which avoids dividing by zero and measures to its one
    // point. From 0,0 to 10,0 with the centre at 15,0, t is 1.5 and is held to 1, so the distance
    // is 5, not 0.
    double t = len2 > 0 ? ((double(cx) - x1) * dx + (double(cy) - y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x1 + t * dx - cx, y1 + t * dy - cy) <= r;
}

bool isCollided(const eng::DisplayObject& a, const eng::DisplayObject& b) {
    eng::Bounds p = a.contentBounds(), q = b.contentBounds();
    // Boxes that share just an edge count as collided, unlike the point tests above.
    return p.xMin <= q.xMax && q.xMin <= p.xMax && p.yMin <= q.yMax && q.yMin <= p.yMax;
}

Value tableCopy(const Value& t, bool deep) { return t.copy(deep); }

size_t TableSize(const Value& t) { return t.size(); }

void PrintTable(const Value& t) {
    print("++++++++");
    for (const auto& [key, value] : t.items()) print("[" + key.toString() + "]= " + value.toString());
    print("-------");
}

// Looks in the documents folder only, not among the resources.
bool isFileExist(const std::string& name) { return eng::engine().files().exists(eng::Base::Documents, name); }

void lock() {}
void unlock() {}
