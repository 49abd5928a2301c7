/*
 * Bakes a navigation mesh from boxes, using Recast to find the walkable surface and Detour to hold
 * the result. Boxes become solid spans in a grid of columns; the spans are filtered, shrunk by the
 * agent's radius, split into regions and traced into polygons. Obstacle footprints are marked as
 * an area of their own on the way, so their ground stays in the mesh as separate polygons. Each
 * stage feeds on the one before, and a stage whose failure is checked ends the bake with null.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"

namespace hf::detail {

namespace {

// The free function is a template argument, so the deleter carries no state, and the early returns
// of the bake release whatever was allocated so far.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

/// Recast reports its failures through a context; they go to the log.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        // Other categories, such as warnings and progress, are dropped.
        if (category == RC_LOG_ERROR) Log::Error("navigation mesh: {}", msg);
    }
};

}  // namespace

/// One face of a box: points p with dot(normal, p) <= offset are inside.
struct Plane {
    Vec3 normal;
    float offset;
};

/// Fills the columns of the heightfield that a box stands in with solid spans from its bottom to its top.
/// Its faces alone would leave a hollow inside, and the ground under it would stay walkable.
void RasterizeBox(const std::array<Vec3, 8>& k, rcHeightfield& hf, float walkableCos, int mergeThreshold,
                  rcContext& ctx) {
    // Each row names three of a face's four corners, so the corners must come in bit order: row 0
    // is the face where bit 0 is clear (0, 2, 4 and 6), row 1 the one where it is set. The winding
    // does not matter, as the normals are turned outward below.
    static const int faces[6][3] = {{0, 2, 4}, {1, 5, 3}, {0, 4, 1}, {2, 3, 6}, {0, 1, 2}, {4, 6, 5}};
    Vec3 center(0), lo = k[0], hi = k[0];
    for (const Vec3& p : k) {
        center += p * 0.125f;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Plane planes[6];
    for (int f = 0; f < 6; ++f) {
        Vec3 a = k[faces[f][0]], b = k[faces[f][1]], c = k[faces[f][2]];
        Vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-12f) return;  // a flat box holds nothing
        n = glm::normalize(n);
        if (glm::dot(n, a - center) < 0) n = -n;
        float offset = glm::dot(n, a);
        // Sides reach half a cell further, so that walls thinner than a cell still fill their columns.
        if (std::fabs(n.y) < 1e-4f) offset += hf.cs * 0.5f * (std::fabs(n.x) + std::fabs(n.z));
        planes[f] = {n, offset};
    }
    // The range of cells under the box's bounds, cut to the grid. With cells of 0.3 and the grid
    // starting at 0, a box from 0.7 to 1.0 covers columns 2 to 3.
    int x0 = std::max(0, static_cast<int>(std::floor((lo.x - hf.bmin[0]) / hf.cs)));
    int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((hi.x - hf.bmin[0]) / hf.cs)));
    int z0 = std::max(0, static_cast<int>(std::floor((lo.z - hf.bmin[2]) / hf.cs)));
    int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((hi.z - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            float px = hf.bmin[0] + (static_cast<float>(x) + 0.5f) * hf.cs;
            float pz = hf.bmin[2] + (static_cast<float>(z) + 0.5f) * hf.cs;
            float bottom = -1e30f, top = 1e30f;
            float topNormalY = 1;
            bool inside = true;
            for (const Plane& pl : planes) {
                // What is left of the plane equation at this column: the inside is where `normal.y
                // * y <= rest`. An upward face therefore bounds y from above, and a downward one
                // from below, since dividing by a negative turns the inequality round. A normal of
                // (0, -1, 0) with offset -2 gives y >= 2. An upright face bounds no height and
                // only says whether the column is in or out.
                float rest = pl.offset - pl.normal.x * px - pl.normal.z * pz;
                if (std::fabs(pl.normal.y) < 1e-4f) {
                    if (rest < 0) inside = false;
                } else if (pl.normal.y > 0) {
                    float y = rest / pl.normal.y;
                    if (y < top) {
                        top = y;
                        // The lowest upper bound is the surface one would stand on, so its slope
                        // decides whether the span is walkable.
                        topNormalY = pl.normal.y;
                    }
                } else {
                    bottom = std::max(bottom, rest / pl.normal.y);
                }
            }
            if (!inside) continue;
            // The widened sides admit columns whose centre lies just outside the box, where a
            // tilted top or bottom plane would run on past the box's real height.
            top = std::min(top, hi.y);
            bottom = std::max(bottom, lo.y);
            if (top < bottom) continue;
            // Rounds outward, so partly filled cells count as full: with cells 0.2 high and the
            // grid starting at 0, 0.5 to 1.1 becomes 2 to 6. The `smin + 1` below keeps a very
            // thin box at least one cell thick.
            int smin = static_cast<int>(std::floor((bottom - hf.bmin[1]) / hf.ch));
            int smax = static_cast<int>(std::ceil((top - hf.bmin[1]) / hf.ch));
            smin = std::clamp(smin, 0, RC_SPAN_MAX_HEIGHT);
            smax = std::clamp(std::max(smax, smin + 1), 0, RC_SPAN_MAX_HEIGHT);
            // Too steep a top still makes a solid span that blocks the way, but not one to walk
            // on.
            unsigned char area = topNormalY >= walkableCos ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      area, mergeThreshold);
        }
}

// Casts a ray towards +x and flips the answer at each outline edge it crosses, so the corners must
// go round the outline in order. In a square from 0 to 2, the point (1, 1) crosses only the edge
// at x = 2 and is inside. An edge counts only when its ends lie on different sides of `p.z`, which
// also keeps the division from meeting a zero. Without corners the answer is false.
bool ObstacleFootprint::Contains(Vec3 p) const {
    if (p.y < minY || p.y > maxY) return false;
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec3& a = corners[i];
        const Vec3& b = corners[j];
        if ((a.z > p.z) != (b.z > p.z) && p.x < (b.x - a.x) * (p.z - a.z) / (b.z - a.z) + a.x)
            inside = !inside;
    }
    return inside;
}

// Returns a mesh that the caller must free with `dtFreeNavMesh`, or null when there are no boxes,
// nothing walkable or a failed stage.
dtNavMesh* BuildNavMesh(const NavGeometry& geometry, const std::vector<ObstacleFootprint>& obstacles,
                        const NavMeshBakeSettings& s) {
    if (geometry.boxes.empty()) return nullptr;
    BuildContext ctx;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Sizes turn into whole cells, rounded to the cautious side: with cells 0.2 high and 0.3 wide,
    // a height of 1.9 needs 10 cells, a climb of 0.5 allows 2 and a radius of 0.5 takes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    // Unlike the limits above, the two detail settings are in world units, not cells.
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    Vec3 lo = geometry.boxes[0][0], hi = lo;
    for (auto& box : geometry.boxes)
        for (const Vec3& p : box) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    // The grid starts just above a cell boundary, so that floors at whole cells do not float a cell high.
    lo.y = std::floor(lo.y / cfg.ch) * cfg.ch + 0.001f - cfg.ch;
    // With cells 0.2 high and the lowest corner at 0, the grid starts at -0.199. A top at 0 is
    // then 0.995 cells up and rounds to 1, which is 0.001 in the world.
    rcVcopy(cfg.bmin, &lo.x);
    rcVcopy(cfg.bmax, &hi.x);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    float walkableCos = std::cos(cfg.walkableSlopeAngle * Deg2Rad);
    for (auto& box : geometry.boxes) RasterizeBox(box, *solid, walkableCos, cfg.walkableClimb, ctx);
    // This filter can make spans walkable again, so it runs before the ledge and headroom filters,
    // which then judge those spans too.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return nullptr;
    solid.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so that a path for
    // the agent's centre keeps its body clear. The marking below skips cells that are already
    // unwalkable, so this margin stays closed under obstacles too.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // Ground under obstacles gets polygons of its own, so that switching them off and on is a flag.
    for (const ObstacleFootprint& o : obstacles) {
        std::vector<float> flat;
        for (const Vec3& c : o.corners) flat.insert(flat.end(), {c.x, c.y, c.z});
        rcMarkConvexPolyArea(&ctx, flat.data(), static_cast<int>(o.corners.size()), o.minY, o.maxY,
                             ObstacleArea, *chf);
    }
    // The regions grow from this distance field, so it must be built first.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
    Contours cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return nullptr;
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
    Detail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return nullptr;
    if (pmesh->npolys == 0) return nullptr;
    // Vertex indices are 16 bits wide, and Detour refuses this many; checking here gives the log a
    // clear reason.
    if (pmesh->nverts >= 0xffff) {
        Log::Error("navigation mesh: {} vertices are more than one mesh holds", pmesh->nverts);
        return nullptr;
    }
    // Detour's default filter passes over polygons without flags, so walkable ones need one.
    // Obstacle ground gets it as well and differs only by its area.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] != RC_NULL_AREA ? WalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these in world units, so they come from the settings and not from the rounded
    // cell counts.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("navigation mesh: the polygons do not make a mesh");
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // `DT_TILE_FREE_DATA` hands the data to the mesh once `init` succeeds. Until then it belongs
    // to this function, which is why the failure branch frees both.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        Log::Error("navigation mesh: cannot be set up");
        return nullptr;
    }
    return mesh;
}

}  // namespace hf::detail
