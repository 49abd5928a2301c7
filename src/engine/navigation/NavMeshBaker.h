#pragma once
// Builds a navigation mesh from triangles with Recast. Only the navigation sources include this header.
#include <array>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;

namespace hf {
struct NavMeshBakeSettings;
}

namespace hf::detail {

/// The solid boxes that agents walk on and around, in world space; each by its eight corners, bit 0 of the
/// index for +x, bit 1 for +y, bit 2 for +z.
struct NavGeometry {
    std::vector<std::array<Vec3, 8>> boxes;
};

/// The ground under an obstacle that can switch on, carved as its own polygons.
struct ObstacleFootprint {
    std::vector<Vec3> corners;  // a convex outline; heights are ignored
    float minY = 0, maxY = 0;
    bool Contains(Vec3 point) const;
};

/// Polygon flags: walkable, and switched off by an obstacle.
inline constexpr unsigned short WalkFlag = 1;
inline constexpr unsigned short BlockedFlag = 2;
/// The area of polygons under obstacles.
inline constexpr unsigned char ObstacleArea = 1;

/// A new mesh, or null when the geometry has nothing walkable.
dtNavMesh* BuildNavMesh(const NavGeometry& geometry, const std::vector<ObstacleFootprint>& obstacles,
                        const NavMeshBakeSettings& settings);

}  // namespace hf::detail
