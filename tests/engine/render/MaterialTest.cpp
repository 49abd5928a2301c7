/*
 * Checks that renderers share a loaded material until one of them writes to it, and that shader
 * files are split into their stages. The first write gives a renderer its own copy, which later
 * writes reuse, and which is dropped when a material is given or the object is copied.
 */
#include "engine/assets/Instantiate.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/ShaderSource.h"

namespace hf {
namespace {

class MaterialTest : public test::RenderTest {};

TEST_F(MaterialTest, OwnCopiesLeaveTheSharedMaterialAlone) {
    MeshRenderer& a = MakeRenderer("Models/Sample/Ring", {0, 0, 0}, "Materials/Fill");
    MeshRenderer& b = MakeRenderer("Models/Sample/Ring", {0, 0, 0}, "Materials/Fill");
    auto shared = _assets->Load<Material>("Materials/Fill");
    // Reading goes to the shared material and must not create a copy, as the next line checks.
    EXPECT_FLOAT_EQ(a.GetFloat("_Tiling"), 0.f);
    EXPECT_FALSE(a.HasMaterialInstance());

    // The first write makes the copy. The shared material and the other renderer keep their 1,
    // while this renderer reads 0.25.
    a.SetFloat("_FillAmount", 0.25f);
    a.SetColor(Color(1, 0, 0));
    EXPECT_TRUE(a.HasMaterialInstance());
    EXPECT_FLOAT_EQ(a.GetFloat("_FillAmount"), 0.25f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_FillAmount"), 1.f);
    EXPECT_EQ(shared->GetColor(), Color::FromHex("#8CF23C"));
    EXPECT_FLOAT_EQ(b.GetFloat("_FillAmount"), 1.f);
    // SharedMaterial still gives the loaded material, even while the renderer draws with its own
    // copy.
    EXPECT_EQ(a.SharedMaterial(), shared);
    // The copy is made once: later writes go to the same copy.
    Material* copy = &a.MaterialInstance();
    a.SetFloat("_Tiling", 100);
    EXPECT_EQ(&a.MaterialInstance(), copy);
    EXPECT_FLOAT_EQ(copy->GetFloat("_FillAmount"), 0.25f);
    // Giving a material drops the own copy.
    a.SetMaterial(_assets->Load<Material>("Materials/Lit"));
    EXPECT_FALSE(a.HasMaterialInstance());
    EXPECT_EQ(a.GetMaterial()->Name(), "Materials/Lit");
    // A property that the material lacks reads as the default passed in.
    EXPECT_FLOAT_EQ(a.GetFloat("_Missing", -1), -1.f);
}

TEST_F(MaterialTest, CopiesOfAnObjectShareItsCurrentMaterial) {
    MeshRenderer& r = MakeRenderer("Models/Sample/Rock", {0, 0, 0});
    r.SetMaterial(_assets->Load<Material>("Materials/Outline"));
    r.SetFloat("_Outline", 2);
    auto& copy = Instantiate(r);
    EXPECT_EQ(copy.SharedMaterial(), r.SharedMaterial());
    EXPECT_FALSE(copy.HasMaterialInstance());
    // 0.6 is the shared material's value. The 2 written above belongs to the original's own copy
    // and does not go along.
    EXPECT_FLOAT_EQ(copy.GetFloat("_Outline"), 0.6f);
    ASSERT_NE(copy.GetMesh(), nullptr);
}

TEST(ShaderSourceTest, SplitsStagesAndRefusesBrokenFiles) {
    auto s = ShaderSource::Parse(
        "Shaders/T", "uniform float a;\n#stage vertex\nvoid main(){}\n#stage fragment\nout vec4 c;\n");
    // rfind from position 0 is a test for the beginning: GLSL ES needs the version line before
    // everything else.
    EXPECT_EQ(s.vertex.rfind("#version 300 es", 0), 0u);
    EXPECT_NE(s.vertex.find("uniform float a;"), std::string::npos);
    // Text ahead of the first stage line goes into both stages, text after a stage line only into
    // that one.
    EXPECT_NE(s.fragment.find("uniform float a;"), std::string::npos);
    EXPECT_EQ(s.vertex.find("out vec4 c;"), std::string::npos);
    EXPECT_NE(s.fragment.find("out vec4 c;"), std::string::npos);
    EXPECT_TRUE(s.properties.empty());
    // The floats that each drawn copy carries, in order; the line itself reaches neither stage.
    auto p =
        ShaderSource::Parse("Shaders/T", "#properties _Emission  _Outline\n#stage vertex\n#stage fragment\n");
    EXPECT_EQ(p.properties, (std::vector<std::string>{"_Emission", "_Outline"}));
    EXPECT_EQ(p.vertex.find("#properties"), std::string::npos);
    // Refused in turn: a missing fragment stage, a repeated stage, an unknown stage, and five
    // properties.
    for (const char* broken : {"#stage vertex\n", "#stage vertex\n#stage vertex\n#stage fragment\n",
                               "#stage geometry\n#stage fragment\n",
                               "#properties _A _B _C _D _E\n#stage vertex\n#stage fragment\n"})
        EXPECT_THROW(ShaderSource::Parse("Shaders/T", broken), ArgumentError) << broken;
}

}  // namespace
}  // namespace hf
