/*
 * Checks how a camera maps world points to the viewport and screen pixels to rays, which camera
 * counts as the main one, and which renderers it sees in which order. The mapping depends on the
 * camera's own settings, its parents' transforms and the target set on the shared render module,
 * so tests change these and ask again. Expected values come from plain geometry or from the
 * camera's own matrices.
 */
#include <algorithm>
#include <functional>

#include "engine/render/RenderFixture.h"

namespace hf {
namespace {

class CameraTest : public test::RenderTest {};

// The gameplay camera: (20, 28, -20) from the figure, looking at it with a field of view of 40.
TEST_F(CameraTest, WorldToViewportAndBackLandOnTheSameRay) {
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera({20, 28, -20}, {0, 0, 0});
        cam.SetOrthographic(ortho);
        cam.SetOrthographicSize(12);
        Vec3 centre = cam.WorldToViewportPoint({0, 0, 0});
        EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
        EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
        // The depth is a distance in world units, not a value from 0 to 1: here sqrt(400 + 784 +
        // 400), about 39.8, under both projections.
        EXPECT_NEAR(centre.z, glm::length(Vec3(20, 28, -20)), 1e-3f);
        for (Vec3 p : {Vec3(3, 0, 4), Vec3(-5, 1.8f, 2), Vec3(6, 0, -6), Vec3(0, 5, 10)}) {
            Vec3 v = cam.WorldToViewportPoint(p);
            Ray ray = cam.ViewportToWorldRay({v.x, v.y});
            // The point lies on the ray through its own viewport point, at the reported depth.
            Vec3 toPoint = p - ray.origin;
            // Taking away the part along the ray leaves the distance from it. This holds only if
            // the ray's direction has length 1.
            Vec3 offLine = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
            EXPECT_LT(glm::length(offLine), 1e-3f)
                << (ortho ? "ortho " : "perspective ") << p.x << "," << p.z;
            // Depth is measured along the camera's forward axis, so for points off the centre it
            // is shorter than the distance to the camera.
            EXPECT_NEAR(v.z, glm::dot(p - cam.Object().Position(), cam.Object().Forward()), 1e-3f);
        }
        cam.Object().Destroy();
        Step();
    }
}

TEST_F(CameraTest, ScreenSidesFollowTheSpaceConventions) {
    Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    // x right and y up on screen; a point behind the camera has a depth of 0 or less.
    EXPECT_GT(cam.WorldToViewportPoint({1, 0, 0}).x, 0.5f);
    EXPECT_GT(cam.WorldToViewportPoint({0, 1, 0}).y, 0.5f);
    EXPECT_LT(cam.WorldToViewportPoint({0, 0, -20}).z, 0.f);
    EXPECT_NEAR(cam.WorldToViewportPoint({0, 0, -10}).z, 0.f, 1e-5f);
    // A point at the top edge of the view: y is 1 (visible with no margin).
    float halfHeight = 10 * std::tan(20 * Deg2Rad);
    EXPECT_NEAR(cam.WorldToViewportPoint({0, halfHeight, 0}).y, 1.f, 1e-4f);
}

TEST_F(CameraTest, AspectAndScreenRaysFollowTheViewport) {
    Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    EXPECT_NEAR(cam.Aspect(), 1080.f / 2360.f, 1e-6f);  // the default portrait shape without a window
    // A 1080 x 1920 window with the game's screen in its middle part.
    _render->SetTarget(1200, 1920, Vec4(60, 0, 1080, 1920));
    EXPECT_NEAR(cam.Aspect(), 1080.f / 1920.f, 1e-6f);
    // The viewport's left offset of 60 has to be taken off: pixel 600 is the middle of the 1080
    // wide part, and 960 is half of the height.
    Ray middle = cam.ScreenPointToRay({60 + 540, 960});
    EXPECT_NEAR(middle.direction.z, 1.f, 1e-5f);
    Ray rightEdge = cam.ScreenPointToRay({60 + 1080, 960});
    // The factor brings the ray to the plane z = 10. Any plane ahead of the camera would do, since
    // all points of one ray share their viewport position.
    Vec3 hit = rightEdge.GetPoint((10 - rightEdge.origin.z) / rightEdge.direction.z);
    EXPECT_NEAR(cam.WorldToViewportPoint(hit).x, 1.f, 1e-4f);
}

// The matrices behind viewport points are kept between calls; each change of the camera, its rig or the
// viewport must show in the very next point.
TEST_F(CameraTest, ViewportPointsFollowEveryChangeOfTheCamera) {
    Camera& cam = MakeCamera({20, 28, -20}, {0, 0, 0});
    SceneObject& rig = Rt().CreateObject("Rig");
    // With a parent, the camera's world pose can change without a call on the camera itself.
    cam.Object().SetParent(&rig);
    // Works the point out again from the matrices and compares exactly, so WorldToViewportPoint
    // must do the same arithmetic. Dividing by w gives -1 to 1, and half of it plus 0.5 gives 0 to
    // 1.
    auto check = [&](const char* change) {
        SCOPED_TRACE(change);
        for (Vec3 p : {Vec3(3, 0, 4), Vec3(-5, 1.8f, 2), Vec3(30, 0, -6)}) {
            Vec4 view = cam.ViewMatrix() * Vec4(p, 1);
            Vec4 clip = cam.ProjectionMatrix() * view;
            Vec3 v = cam.WorldToViewportPoint(p);
            EXPECT_EQ(v.x, clip.x / clip.w * 0.5f + 0.5f);
            EXPECT_EQ(v.y, clip.y / clip.w * 0.5f + 0.5f);
            EXPECT_EQ(v.z, view.z);
        }
    };
    check("as made");
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build up on one camera, so their order matters: the field of view shows only in
    // perspective, and the orthographic size only after the switch to orthographic.
    for (const Change& c : std::vector<Change>{
             {"camera moved",
              [&] {
                  cam.Object().SetPosition({18, 26, -22});
              }},
             {"camera turned",
              [&] {
                  cam.Object().LookAt({2, 0, 1});
              }},
             {"rig moved",
              [&] {
                  rig.SetPosition({4, 0, 3});
              }},
             {"rig turned", [&] { rig.SetRotation(glm::angleAxis(0.3f, Vec3(0, 1, 0))); }},
             {"field of view", [&] { cam.SetFieldOfView(55); }},
             {"viewport", [&] { _render->SetTarget(1200, 1920, Vec4(60, 0, 1080, 1920)); }},
             {"orthographic", [&] { cam.SetOrthographic(true); }},
             {"orthographic size", [&] { cam.SetOrthographicSize(7); }},
         }) {
        // Asking for a point first brings the kept matrices up to date, so a change that fails to
        // renew them would give this same point again.
        Vec3 before = cam.WorldToViewportPoint({3, 0, 4});
        c.apply();
        check(c.what);
        EXPECT_NE(cam.WorldToViewportPoint({3, 0, 4}), before) << c.what;
    }
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOne) {
    EXPECT_EQ(Camera::Main(Rt()), nullptr);
    Camera& first = MakeCamera({0, 0, -10}, {0, 0, 0});
    // Without a tagged camera any active one serves, so a scene with a single untagged camera
    // still has a main one.
    EXPECT_EQ(Camera::Main(Rt()), &first);
    Camera& tagged = MakeCamera({0, 5, -10}, {0, 0, 0});
    tagged.Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(Rt()), &tagged);
    // An inactive camera is passed over even with the tag.
    tagged.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(Rt()), &first);
}

TEST_F(CameraTest, CullingKeepsWhatTheCameraSees) {
    Camera& cam = MakeCamera({20, 28, -20}, {0, 0, 0});
    struct Case {
        const char* name;
        Vec3 position;
        int layer;
        bool enabled;
        bool visible;
    };
    // The point behind the camera is twice its offset, so it lies on the line through the focus
    // and only its depth rules it out. The one at the edge has its centre 4.8 * sqrt(2) = 6.79 to
    // the side, where half the view is about 6.63 wide: only its extent brings it into view.
    const Case cases[] = {
        {"at the focus", {0, 0, 0}, 0, true, true},
        {"far beside the view", {40, 0, 40}, 0, true, false},
        {"behind the camera", {40, 56, -40}, 0, true, false},
        {"half inside the edge", {-4.8f, 0, -4.8f}, 0, true, true},
        {"on a layer outside the mask", {0, 0, 0}, 5, true, false},
        {"switched off", {0, 0, 0}, 0, false, false},
    };
    // Clears bit 5 and leaves the other layers on, so the renderer on layer 5 is dropped although
    // it stands at the focus.
    cam.SetCullingMask(~(1u << 5));
    std::vector<MeshRenderer*> renderers;
    for (auto& c : cases) {
        MeshRenderer& r = MakeRenderer("Models/Sample/Rock", c.position);
        r.Object().SetLayer(c.layer);
        r.SetEnabled(c.enabled);
        renderers.push_back(&r);
    }
    auto visible = _render->VisibleRenderers(cam);
    for (size_t i = 0; i < std::size(cases); ++i) {
        bool seen = std::find(visible.begin(), visible.end(), renderers[i]) != visible.end();
        EXPECT_EQ(seen, cases[i].visible) << cases[i].name;
    }
}

TEST_F(CameraTest, RenderersStayInTheOrderTheyCameThroughEveryRemoval) {
    Camera& cam = MakeCamera({20, 28, -20}, {0, 0, 0});
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 8; ++i) renderers.push_back(&MakeRenderer("Models/Sample/Rock", {0, 0, 0}));
    // Turns the visible renderers into their places in creation order, so the result can be
    // compared as a list of numbers. An unknown renderer would show up as 8.
    auto order = [&] {
        std::vector<int> out;
        for (const Renderer* r : _render->VisibleRenderers(cam))
            out.push_back(
                static_cast<int>(std::find(renderers.begin(), renderers.end(), r) - renderers.begin()));
        return out;
    };
    struct Change {
        int renderer;
        bool on;
        std::vector<int> order;
    };
    // One switched on again joins at the end; enough holes close the list up, and later removals must
    // still find their own places.
    const Change changes[] = {
        {1, false, {0, 2, 3, 4, 5, 6, 7}},
        {3, false, {0, 2, 4, 5, 6, 7}},
        {1, true, {0, 2, 4, 5, 6, 7, 1}},
        {0, false, {2, 4, 5, 6, 7, 1}},
        {5, false, {2, 4, 6, 7, 1}},
        {6, false, {2, 4, 7, 1}},
        {2, false, {4, 7, 1}},
        {3, true, {4, 7, 1, 3}},
        {7, false, {4, 1, 3}},
        {4, false, {1, 3}},
        {0, true, {1, 3, 0}},
    };
    // Each row starts from the state the row before left. Renderer 1, for example, goes out in the
    // first and comes back behind 7 in the third, so rows cannot be moved or dropped alone.
    for (const Change& c : changes) {
        renderers[static_cast<size_t>(c.renderer)]->SetEnabled(c.on);
        EXPECT_EQ(order(), c.order) << "after switching " << c.renderer << (c.on ? " on" : " off");
    }
}

}  // namespace
}  // namespace hf
