/*
 * Builds flat-shaded triangle lists from simple shapes and cuts polygons into triangles. Each
 * shape stores its matrix and colour through Begin, then emits triangles through Face, which
 * settles winding and normals, so shapes only pass a rough outward direction and needn't order
 * corners. Vertices pile up in the builder from shape to shape. A cylinder is a two-point Lathe,
 * and Extrude closes its ends with TriangulatePolygon.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace hf {

namespace {
constexpr float Tau = 6.2831853071795864f;

uint8_t ToByte(float v) {
    // Rounds to nearest after clamping: 0.5 becomes 127.5 and then 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The last
// point pairs with the first.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

// Twice the signed area of a, b, c; positive when c lies to the left of the line from a to b.
float Cross2(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a counter-clockwise triangle. Points on an edge count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}
}  // namespace

void MeshBuilder::Begin(const Mat4& m, Color color) {
    _matrix = m;
    _color[0] = ToByte(color.r);
    _color[1] = ToByte(color.g);
    _color[2] = ToByte(color.b);
    _color[3] = ToByte(color.a);
}

// Corners and outward are in the shape's own space, before the matrix. Only the side outward
// points to matters, so its length is free.
void MeshBuilder::Face(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    Vec3 n = glm::cross(b - a, c - a);
    if (glm::length(n) < 1e-9f) return;  // degenerate (a cone's tip, a zero radius)
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    Vec3 wa = Vec3(_matrix * Vec4(a, 1)), wb = Vec3(_matrix * Vec4(b, 1)), wc = Vec3(_matrix * Vec4(c, 1));
    // A mirroring matrix turns the winding over; turn it back so that the face still looks outward.
    if (glm::determinant(glm::mat3(_matrix)) < 0) std::swap(wb, wc);
    // Taken from the transformed corners, so the normal stays perpendicular to the face under
    // uneven scaling too.
    Vec3 wn = Normalized(glm::cross(wb - wa, wc - wa));
    for (Vec3 p : {wa, wb, wc}) {
        Vertex v;
        v.position = p;
        v.normal = wn;
        std::copy(std::begin(_color), std::end(_color), v.color);
        _vertices.push_back(v);
    }
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    Face(a, b, c, outward);
    Face(a, c, d, outward);
}

void MeshBuilder::Box(Vec3 size, const Mat4& m, Color color) {
    Begin(m, color);
    Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.f, 1.f}) {
            Vec3 n{0};
            n[axis] = side;
            // The two other axes span the face: for axis 1 (y) they are 2 (z) and 0 (x).
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 c = n * h[axis];
            Vec3 du{0}, dv{0};
            du[u] = h[u];
            dv[v] = h[v];
            Quad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, n);
        }
}

void MeshBuilder::Sphere(float radius, int segments, int rings, const Mat4& m, Color color) {
    if (segments < 3 || rings < 2) throw ArgumentOutOfRangeError("a sphere needs 3 segments and 2 rings");
    Begin(m, color);
    auto point = [&](int ring, int seg) {
        // The poles exactly, so that their fans close without slivers.
        if (ring == 0 || ring == rings) return Vec3(0, ring == 0 ? -radius : radius, 0);
        float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        float phi = Tau * static_cast<float>(seg) / static_cast<float>(segments);
        return Vec3(std::sin(theta) * std::sin(phi), -std::cos(theta), std::sin(theta) * std::cos(phi)) *
               radius;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            // The sphere is centred on its origin, so the sum of the corners points outward.
            Vec3 out = a + b + c + d;
            // Next to a pole two corners coincide and Face drops the empty half: 8 segments and 4
            // rings give 64 - 16 = 48 triangles.
            Face(a, b, c, out);
            Face(a, c, d, out);
        }
}

void MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int segments, const Mat4& m,
                           Color color) {
    // A zero radius makes a cone: that end gets no cap, and the collapsed half of each side quad
    // is dropped by Face.
    Lathe({{bottomRadius, -height * 0.5f}, {topRadius, height * 0.5f}}, segments, m, color);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int segments, const Mat4& m, Color color) {
    if (segments < 3) throw ArgumentOutOfRangeError("a lathe needs at least 3 segments");
    if (profile.size() < 2) throw ArgumentOutOfRangeError("a lathe profile needs at least 2 points");
    Begin(m, color);
    auto dir = [&](int seg) {
        float phi = Tau * static_cast<float>(seg) / static_cast<float>(segments);
        return Vec3(std::sin(phi), 0, std::cos(phi));
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        Vec2 p0 = profile[i], p1 = profile[i + 1];
        for (int s = 0; s < segments; ++s) {
            Vec3 d0 = dir(s), d1 = dir(s + 1);
            Vec3 a = d0 * p0.x + Vec3(0, p0.y, 0), b = d1 * p0.x + Vec3(0, p0.y, 0);
            Vec3 c = d1 * p1.x + Vec3(0, p1.y, 0), d = d0 * p1.x + Vec3(0, p1.y, 0);
            // Outward in the profile's plane is (dy, -dr) for a profile climbing from bottom to top.
            Vec3 radial = Normalized(d0 + d1);
            // From radius 1 up to radius 0 over a height of 2 this is radial * 2 plus 1 upward, so
            // a cone's side leans up.
            Vec3 out = radial * (p1.y - p0.y) + Vec3(0, -(p1.x - p0.x), 0);
            // Two equal profile points leave no direction of their own.
            if (glm::length(out) < Epsilon) out = radial;
            Quad(a, b, c, d, out);
        }
    }
    auto cap = [&](Vec2 p, float side) {
        if (p.x <= 0) return;
        Vec3 centre(0, p.y, 0);
        for (int s = 0; s < segments; ++s)
            Face(centre, dir(s) * p.x + centre, dir(s + 1) * p.x + centre, Vec3(0, side, 0));
    };
    // A profile that comes back to its start is closed already (a ring, a tyre).
    if (profile.front() == profile.back()) return;
    // The first point is capped downward and the last upward, so an open profile should run from
    // bottom to top.
    cap(profile.front(), -1);
    cap(profile.back(), 1);
}

void MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, const Mat4& m, Color color) {
    if (outline.size() < 3) throw ArgumentOutOfRangeError("an outline needs at least 3 points");
    Begin(m, color);
    std::vector<Vec2> poly = outline;
    // The side walls below take their outward direction from a counter-clockwise outline.
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    float hz = depth * 0.5f;
    std::vector<int> tris = TriangulatePolygon(poly);
    // The same triangles close both ends; Face flips the winding to suit each direction.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec2 a = poly[tris[i]], b = poly[tris[i + 1]], c = poly[tris[i + 2]];
        Face(Vec3(a, hz), Vec3(b, hz), Vec3(c, hz), axis::Forward);
        Face(Vec3(a, -hz), Vec3(b, -hz), Vec3(c, -hz), -axis::Forward);
    }
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        // Counter-clockwise outline: the outside of edge p->q is on its right.
        Vec3 out(q.y - p.y, -(q.x - p.x), 0);
        Quad(Vec3(p, -hz), Vec3(q, -hz), Vec3(q, hz), Vec3(p, hz), out);
    }
}

// Returns indices into input, three per triangle, wound counter-clockwise: a simple outline of 5
// points gives 3 triangles. Fewer than 3 points give none.
std::vector<int> TriangulatePolygon(const std::vector<Vec2>& input) {
    std::vector<Vec2> poly = input;
    std::vector<int> index(poly.size());
    for (size_t i = 0; i < index.size(); ++i) index[i] = static_cast<int>(i);
    // Reverses the indices and not the points, so the results still refer to the caller's order.
    if (SignedArea(poly) < 0) std::reverse(index.begin(), index.end());
    std::vector<int> out;
    // Ear clipping: fine for the dozen-point outlines of models.
    size_t guard = 0;
    while (index.size() > 3 && guard++ < input.size() * input.size()) {
        bool clipped = false;
        for (size_t i = 0; i < index.size(); ++i) {
            int ia = index[(i + index.size() - 1) % index.size()], ib = index[i],
                ic = index[(i + 1) % index.size()];
            Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            // Also passes over straight corners, whose triangle would have no area.
            if (Cross2(a, b, c) <= 0) continue;  // reflex corner
            bool blocked = false;
            for (int j : index)
                if (j != ia && j != ib && j != ic && InTriangle(poly[j], a, b, c)) blocked = true;
            if (blocked) continue;
            out.insert(out.end(), {ia, ib, ic});
            // Cutting off the ear shifts the positions after it, so the search starts again from
            // the front.
            index.erase(index.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon; keep what was clipped
    }
    // The last three corners form the final triangle. After an early stop more than three are left
    // and none is added.
    if (index.size() == 3) out.insert(out.end(), {index[0], index[1], index[2]});
    return out;
}

}  // namespace hf
