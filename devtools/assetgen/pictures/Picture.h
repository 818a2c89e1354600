#pragma once
// One line of the picture manifest and the drawers that paint it.
#include <cairo.h>

#include <map>
#include <string>
#include <vector>

namespace pic {

struct Picture {
    std::string path;               // under data/sprites/, or under the resource root with a leading '/'
    int width = 0, height = 0;      // logical size; the -x2 twin is twice it
    std::string kind;               // drawer name
    std::vector<std::string> args;  // the kind's ':'-separated arguments
    std::string words;              // lettering it carries ("\n" breaks a line), may be empty
    std::string what;               // what it shows
    int line = 0;                   // manifest line, for messages
};

// Paints the picture into a context already scaled to logical units (0..width, 0..height).
using Drawer = void (*)(cairo_t*, const Picture&);
using Registry = std::map<std::string, Drawer>;

// Reads the manifest; on a malformed line fills `error` and answers what it read so far.
std::vector<Picture> readManifest(const std::string& file, std::string& error);

// Each drawing file adds its kinds.
void addSceneDrawers(Registry& r);
void addMenuButtonDrawers(Registry& r);
void addMenuLetteringDrawers(Registry& r);
void addMenuBoardDrawers(Registry& r);
void addLevelDrawers(Registry& r);
void addHelpCardDrawers(Registry& r);
void addEffectDrawers(Registry& r);
void addPageDrawers(Registry& r);
void addLevelListDrawers(Registry& r);

// Argument i of the picture, or `fallback` when it has fewer.
std::string arg(const Picture& p, size_t i, const std::string& fallback = "");

}  // namespace pic
