/*
 * Gathers quads into one shared vertex and index list, then draws them all with a single texture
 * in one SDL call.
 */
#include "engine/Geometry.h"

#include <SDL.h>

namespace eng {

void Geometry::addQuad(const Point (&corners)[4], float u0, float v0, float u1, float v1, std::uint32_t color) {
    // Read before the pushes, so the indices reach this quad's own corners: with 8 vertices
    // stored, the triangles are 8, 9, 10 and 8, 10, 11.
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({corners[0].x, corners[0].y, color, u0, v0});
    vertices_.push_back({corners[1].x, corners[1].y, color, u1, v0});
    vertices_.push_back({corners[2].x, corners[2].y, color, u1, v1});
    vertices_.push_back({corners[3].x, corners[3].y, color, u0, v1});
    for (const int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

bool Geometry::drawAndClear(SDL_Renderer* r, SDL_Texture* tex) {
    if (indices_.empty()) return false;
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "vertices are handed to SDL as they are");
    SDL_RenderGeometry(r, tex, reinterpret_cast<const SDL_Vertex*>(vertices_.data()), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    return true;
}

}  // namespace eng
