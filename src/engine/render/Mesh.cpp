/*
 * Computes bounding boxes and gives each mesh its box and a process-wide id on construction.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace hf {

void Bounds::Encapsulate(Vec3 p) {
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& b) {
    // An empty box still holds zeros, which would pull the origin in.
    if (b.empty) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
}

Bounds Bounds::Transformed(const Mat4& m) const {
    if (empty) return *this;
    // Centre and half extents through the absolute matrix: exact for the box of a transformed box.
    Vec3 c = Center(), e = Size() * 0.5f;
    Vec3 wc = Vec3(m * Vec4(c, 1));
    Vec3 we{0};
    // Absolute values stop signs cancelling: turned 45 degrees about z, half extents (1, 1) become
    // about 1.41 each way.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) we[row] += std::fabs(m[col][row]) * e[col];
    Bounds out;
    out.Encapsulate(wc - we);
    out.Encapsulate(wc + we);
    return out;
}

namespace {
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::vector<Vertex> vertices) : _vertices(std::move(vertices)), _id(nextMeshId++) {
    for (auto& v : _vertices) _bounds.Encapsulate(v.position);
}

}  // namespace hf
