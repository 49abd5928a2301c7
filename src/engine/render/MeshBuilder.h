#pragma once
// Builds faceted meshes from primitives: box, sphere, cylinder or cone, lathe and extruded outline.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace hf {

/// Collects flat-shaded triangles of primitives, each placed by a matrix and painted one colour.
/// Every primitive is centred on its origin; faces look outward whatever the matrix (mirrors included).
class MeshBuilder {
public:
    /// A box of `size`.
    void Box(Vec3 size, const Mat4& m, Color color);
    /// A faceted sphere of `segments` around y and `rings` from pole to pole.
    void Sphere(float radius, int segments, int rings, const Mat4& m, Color color);
    /// A cylinder along y of `height`; a radius of 0 makes a cone.
    void Cylinder(float bottomRadius, float topRadius, float height, int segments, const Mat4& m,
                  Color color);
    /// A profile of (radius, height) points from bottom to top revolved around y; ends with a radius
    /// above 0 are closed by flat caps, unless the profile returns to its first point.
    void Lathe(const std::vector<Vec2>& profile, int segments, const Mat4& m, Color color);
    /// A simple polygon in the x-y plane (either winding) given `depth` along z.
    void Extrude(const std::vector<Vec2>& outline, float depth, const Mat4& m, Color color);

    size_t VertexCount() const { return _vertices.size(); }
    std::shared_ptr<const Mesh> Build() const { return std::make_shared<Mesh>(_vertices); }

private:
    /// One face in primitive space; `outward` says which way it should look there.
    void Face(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);
    void Begin(const Mat4& m, Color color);

    std::vector<Vertex> _vertices;
    Mat4 _matrix{1};
    uint8_t _color[4] = {255, 255, 255, 255};
};

/// Splits a simple polygon into triangles (indices into `polygon`, counter-clockwise).
std::vector<int> TriangulatePolygon(const std::vector<Vec2>& polygon);

}  // namespace hf
