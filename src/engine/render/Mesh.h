#pragma once
// Triangle meshes with vertex colours and flat normals, and the boxes that bound them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace hf {

/// An axis-aligned box; empty until something is added.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    bool empty = true;

    void Encapsulate(Vec3 p);
    void Encapsulate(const Bounds& b);
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// The box around this one after a transform.
    Bounds Transformed(const Mat4& m) const;
};

/// One corner of a triangle: where, which way its face looks, and its colour (RGBA, 0-255).
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    uint8_t color[4] = {255, 255, 255, 255};
};

/// A list of triangles, three vertices each, each face with its own normal for the faceted look.
class Mesh {
public:
    explicit Mesh(std::vector<Vertex> vertices);
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    size_t TriangleCount() const { return _vertices.size() / 3; }
    const Bounds& LocalBounds() const { return _bounds; }
    /// Unique for the life of the process; the drawing side keys its buffers by it.
    uint64_t Id() const { return _id; }

private:
    std::vector<Vertex> _vertices;
    Bounds _bounds;
    uint64_t _id;
};

}  // namespace hf
