/*
 * Checks which objects count as visible to a camera, with a margin that widens the view, using a
 * real camera at z = -10 and marker objects placed around it.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/data/CameraExtensions.h"
#include "support/RuntimeFixture.h"

namespace hive {
namespace {

// An empty component is enough, since only the position of its object matters.
struct Marker : hf::Component {};

class CameraExtensionsTest : public hf::test::RuntimeTest {};

TEST_F(CameraExtensionsTest, VisibilityWithAMargin) {
    auto& cam = Rt().CreateObject("Camera").AddComponent<hf::Camera>();
    cam.Object().SetPosition({0, 0, -10});  // looking along +z at the origin
    auto marker = [&](hf::Vec3 p) -> Marker* {
        auto& m = Rt().CreateObject("m").AddComponent<Marker>();
        m.Object().SetPosition(p);
        return &m;
    };
    Marker* centre = marker({0, 0, 0});
    Marker* behind = marker({0, 0, -20});
    Marker* farSide = marker({30, 0, 0});
    // A point exactly on the left edge of the view at the origin's depth.
    hf::Vec3 edge = cam.ViewportToWorldRay({0, 0.5f}).GetPoint(10);
    Marker* onEdge = marker(edge);
    EXPECT_TRUE(CameraExtensions::IsTargetVisible(cam, *centre, 0));
    // This marker lies behind the camera, and a margin must not bring it back; to the side, a
    // large enough margin does.
    EXPECT_FALSE(CameraExtensions::IsTargetVisible(cam, *behind, 0.5f));
    EXPECT_FALSE(CameraExtensions::IsTargetVisible(cam, *farSide, 0));
    EXPECT_TRUE(CameraExtensions::IsTargetVisible(cam, *farSide, 10));
    // The small margin absorbs rounding for a point right on the border.
    EXPECT_TRUE(CameraExtensions::IsTargetVisible(cam, *onEdge, 0.001f));
    auto visible =
        CameraExtensions::GetVisibleTargets<Marker>(cam, {farSide, centre, behind, onEdge}, 0.001f);
    // The result keeps the order of the input: centre comes before onEdge, as in the list passed
    // in.
    EXPECT_EQ(visible, (std::vector<Marker*>{centre, onEdge}));
}

}  // namespace
}  // namespace hive
