/*
 * Checks that model parts become meshes with the right triangle counts, sizes and outward faces,
 * that bounds follow a transform, and that model and material files load or fail with a telling
 * message. Meshes are plain triangle lists, three vertices to a face with nothing shared, so the
 * tests walk the vertices in steps of three.
 */
#include <fstream>

#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderFixture.h"

namespace hf {
namespace {

// Every face of a convex part looks away from the part's centre (mirrors and negative scales included).
void ExpectOutward(const Mesh& mesh, Vec3 centre, const char* what) {
    int inward = 0;
    for (size_t i = 0; i < mesh.Vertices().size(); i += 3) {
        const auto& v = mesh.Vertices();
        Vec3 mid = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.f;
        // The direction that the order of the corners gives. It is checked apart from the stored
        // normal, because a mirror can turn one round and not the other.
        Vec3 n = glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
        // Zero counts as inward too, so a triangle without area fails as well.
        if (glm::dot(n, mid - centre) <= 0 || glm::dot(v[i].normal, mid - centre) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << what;
}

TEST(ModelTest, PrimitivesHaveTheirCountsBoundsAndOutwardFaces) {
    struct Case {
        const char* name;
        ModelPart part;
        size_t triangles;
        Vec3 size;
    };
    auto part = [](std::string shape) {
        ModelPart p;
        p.shape = std::move(shape);
        return p;
    };
    ModelPart box = part("box"), sphere = part("sphere"), cylinder = part("cylinder"), cone = part("cone");
    ModelPart lathe = part("lathe");
    box.size = {2, 1, 4};
    sphere.radius = 1;
    sphere.segments = 8;
    // Five rings put the circles at 36, 72, 108 and 144 degrees from the pole, with none at the
    // equator. The widest has a radius of sin(72 degrees), about 0.951, so the depth is about
    // 1.902 and not 2.
    sphere.rings = 5;
    cylinder.radius = 1;
    cylinder.height = 2;
    cylinder.segments = 6;
    cone.bottomRadius = 1;
    cone.height = 2;
    cone.segments = 6;
    // Pairs of radius and height. Both ends have a radius above 0, so the shape needs a cap at
    // each end.
    lathe.profile = {{0.5f, 0}, {1, 1}, {0.5f, 2}};
    lathe.segments = 4;
    // The counts add up sides and caps: the lathe has 2 bands of 4 segments with 2 triangles each,
    // plus 2 caps of 4, which makes 24. The widths given as 0 are not compared; only height and
    // depth are.
    const Case cases[] = {
        {"box", box, 12, {2, 1, 4}},
        // Each pole ring loses one triangle per segment.
        {"sphere", sphere, 5 * 8 * 2 - 2 * 8, {0, 2, 2 * std::sin(0.4f * glm::pi<float>())}},
        {"cylinder", cylinder, 6 * 2 + 6 * 2, {0, 2, 2}},
        {"cone", cone, 6 + 6, {0, 2, 2}},
        {"lathe", lathe, 2 * 4 * 2 + 2 * 4, {2, 2, 2}},
    };
    for (auto& c : cases) {
        auto mesh = BuildModelMesh({c.part});
        EXPECT_EQ(mesh->TriangleCount(), c.triangles) << c.name;
        Vec3 size = mesh->LocalBounds().Size();
        EXPECT_NEAR(size.y, c.size.y, 1e-4f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-4f) << c.name;
        ExpectOutward(*mesh, mesh->LocalBounds().Center(), c.name);
    }
}

TEST(ModelTest, MirroredPartsAreReflectedAndStillFaceOutward) {
    ModelPart leg;
    leg.shape = "box";
    leg.size = {1, 2, 1};
    leg.position = {1, 0, 0};
    leg.rotation = QuatFromEuler({0, 30, 0});
    leg.mirror = true;
    auto mesh = BuildModelMesh({leg});
    EXPECT_EQ(mesh->TriangleCount(), 24u);
    const Bounds& b = mesh->LocalBounds();
    // The reflection is across the plane x = 0 of the model, not through the part's own centre, so
    // the whole is as wide to the left as to the right.
    EXPECT_NEAR(b.min.x, -b.max.x, 1e-5f);
    // Each half separately: the first 12 faces are the original, the next 12 its reflection.
    std::vector<Vertex> right(mesh->Vertices().begin(), mesh->Vertices().begin() + 36);
    // 36 vertices are the 12 triangles of one box. The halves are checked apart because
    // ExpectOutward needs a centre inside a single convex part.
    std::vector<Vertex> left(mesh->Vertices().begin() + 36, mesh->Vertices().end());
    ExpectOutward(Mesh(right), {1, 0, 0}, "original");
    ExpectOutward(Mesh(left), {-1, 0, 0}, "mirror");
    // A negative scale mirrors too.
    ModelPart flipped = leg;
    flipped.mirror = false;
    flipped.scale = {-1, 1, 1};
    // The scale acts before the position is added, so the flipped box stays at x = 1 instead of
    // moving to -1.
    ExpectOutward(*BuildModelMesh({flipped}), {1, 0, 0}, "negative scale");
}

TEST(ModelTest, ExtrudedConcaveOutlineKeepsItsArea) {
    // An L: area 3, six corners, given clockwise to check that either winding works.
    std::vector<Vec2> l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    MeshBuilder b;
    b.Extrude(l, 0.5f, Mat4(1), {});
    auto mesh = b.Build();
    // Six corners give 4 triangles for the front and 4 for the back, and each of the 6 edges gives
    // a side of 2: 20 in all.
    EXPECT_EQ(mesh->TriangleCount(), 4u * 2 + 6 * 2);
    float frontArea = 0;
    const auto& v = mesh->Vertices();
    for (size_t i = 0; i < v.size(); i += 3)
        if (v[i].normal.z > 0.99f)
            frontArea += 0.5f * glm::length(glm::cross(v[i + 1].position - v[i].position,
                                                       v[i + 2].position - v[i].position));
    // The outline is a 2 x 2 square less a 1 x 1 notch. Triangles that overlap or fill the notch
    // would add up to more than 3.
    EXPECT_NEAR(frontArea, 3.f, 1e-4f);
    EXPECT_NEAR(mesh->LocalBounds().Size().z, 0.5f, 1e-5f);
}

TEST(ModelTest, WorldBoundsFollowTheTransform) {
    Bounds b;
    b.Encapsulate({-1, 0, -1});
    b.Encapsulate({1, 2, 1});
    // Applied from right to left: scale, turn, then move. Moving before the turn would swing the
    // centre away from x = 10.
    Mat4 m = glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::mat4_cast(QuatFromEuler({0, 45, 0})) *
             glm::scale(Mat4(1), Vec3(2));
    Bounds w = b.Transformed(m);
    EXPECT_NEAR(w.Center().x, 10.f, 1e-4f);
    // The side of 2 is doubled to 4, and the turn of 45 degrees puts its diagonal along x, about
    // 5.66. The height is only doubled.
    EXPECT_NEAR(w.Size().x, 4 * std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(w.Size().y, 4.f, 1e-4f);
}

class ModelAssetTest : public test::RenderTest {};

TEST_F(ModelAssetTest, EveryShippedAssetLoads) {
    // The whole-asset check of the game covers every file; here, every model and material loads.
    for (const char* folder : {"Models/Sample"}) EXPECT_FALSE(_assets->LoadFolder<Model>(folder).empty());
    EXPECT_FALSE(_assets->LoadFolder<Material>("Materials").empty());
    auto trooper = _assets->Load<Model>("Models/Sample/Trooper");
    EXPECT_NEAR(trooper->mesh->LocalBounds().Size().y, 2.0f, 0.25f);  // about 1.8 m with the antenna
    EXPECT_LT(_assets->Load<Model>("Models/Sample/Spider")->mesh->TriangleCount(), 300u);
}

TEST_F(ModelAssetTest, BrokenFilesNameTheFileAndKey) {
    // Declared before the store that reads from it, so the folder is removed only after the store
    // is gone.
    test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Models");
    std::filesystem::create_directories(folder.Path() / "Materials");
    auto write = [&](const char* name, const char* text) { std::ofstream(folder.Path() / name) << text; };
    write("Models/Bad.json", R"({ "type": "Model", "parts": [ { "shape": "torus" } ] })");
    write("Models/Typo.json", R"({ "type": "Model", "parts": [ { "shape": "box", "colour": "#FFF" } ] })");
    write("Materials/NoShader.json", R"({ "type": "Material", "shader": "Missing" })");
    AssetStore store(Rt(), folder.Path());
    // The store has to know the asset types before the first load from it.
    RegisterRenderAssets(store);
    // Gives the text of an AssetError, or "no error" when the load succeeds, which then fails the
    // searches below. An exception of another type is not caught and fails the test.
    auto message = [&](auto load) -> std::string {
        try {
            load();
        } catch (const AssetError& e) {
            return e.what();
        }
        return "no error";
    };
    std::string bad = message([&] { store.Load<Model>("Models/Bad"); });
    EXPECT_NE(bad.find("Bad.json: parts"), std::string::npos) << bad;
    EXPECT_NE(bad.find("torus"), std::string::npos) << bad;
    std::string typo = message([&] { store.Load<Model>("Models/Typo"); });
    // An unknown key is an error and is named, so a misspelt setting cannot go unnoticed.
    EXPECT_NE(typo.find("colour"), std::string::npos) << typo;
    std::string shader = message([&] { store.Load<Material>("Materials/NoShader"); });
    // The material says only "Missing"; the message must name the full asset path that was looked
    // for.
    EXPECT_NE(shader.find("Shaders/Missing"), std::string::npos) << shader;
}

}  // namespace
}  // namespace hf
