#pragma once
// Textured triangles as SDL takes them, built up quad by quad and handed over in one call.
#include <cstdint>
#include <vector>

#include "engine/Types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Geometry {
public:
    // Corners in the order top left, top right, bottom right, bottom left of the picture,
    // with the texture's box [u0, u1] x [v0, v1] and one colour, split along TL-BR: the
    // layout SDL's software renderer recognises as an upright rectangle and copies instead
    // of rasterising.
    void addQuad(const Point (&corners)[4], float u0, float v0, float u1, float v1, std::uint32_t color);
    // Draws what was added with `tex` (nullptr: plain colour) and starts again; false when
    // nothing had been added.
    bool drawAndClear(SDL_Renderer* r, SDL_Texture* tex);

private:
    // Interleaved, as SDL_Vertex: SDL's software path reads the texture coordinates with the
    // colour's stride when it turns quads back into copies, so all strides must be one.
    struct Vertex { float x, y; std::uint32_t color; float u, v; };
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
