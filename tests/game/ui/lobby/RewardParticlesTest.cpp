#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/LobbyMenusFixture.h"
#include "game/ui/widgets/UiParticleGenerator.h"

namespace hive::test {
namespace {

class RewardParticlesTest : public LobbyMenusTest {
protected:
    /// The coins generator of the last-level window, alone under the interface root.
    LastLevelRewardParticleGenerator& Generator() {
        hf::InstantiateOptions options;
        options.parent = &UiRootObject();
        options.resolver = &_container;
        hf::SceneObject& window =
            hf::Instantiate(_assets->LoadTemplate("UI/Windows/LastLevelInfoWindow"), options);
        hf::SceneObject* generator = window.Find("Popup/Banner/CoinsGenerator");
        generator->SetParent(&UiRootObject(), true);
        window.Destroy();
        Step();
        return *generator->GetComponent<LastLevelRewardParticleGenerator>();
    }
};

TEST_F(RewardParticlesTest, IconsBurstOutThenLandOnTheTargetAndThePoolTakesThemBack) {
    BuildLobby();
    auto& generator = Generator();
    hf::Vec3 target = generator.Object().Position() + hf::Vec3(300, 900, 0);
    int completions = 0;
    generator.StartGenerate(6, target, [&] { ++completions; });
    // A second request while icons fly neither restarts nor queues the generation; it only empties the
    // list of the icons released so far (the first one).
    ASSERT_EQ(generator.CreatedParticles().size(), 1u);
    generator.StartGenerate(9, target, [&] { completions += 100; });
    EXPECT_TRUE(generator.CreatedParticles().empty());
    StepSeconds(0.05);
    ASSERT_TRUE(generator.IsActive());
    StepSeconds(3);
    EXPECT_FALSE(generator.IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(generator.CreatedParticles().size(), 5u);
    for (auto& particle : generator.CreatedParticles()) {
        ASSERT_TRUE(particle);
        EXPECT_FALSE(particle->Object().ActiveSelf()) << "a landed icon goes back to the pool";
        EXPECT_LT(hf::Magnitude(particle->Object().Position() - target), 0.5f);
    }
    // The next generation takes its icons from the pool, and none makes a new one.
    size_t pooled = _factory->Particles().Count();
    generator.StartGenerate(3, target, [&] { ++completions; });
    StepSeconds(3);
    EXPECT_EQ(_factory->Particles().Count(), pooled);
    EXPECT_EQ(completions, 2);
    // Nothing to fly: the callback comes at the first look.
    generator.StartGenerate(0, target, [&] { ++completions; });
    Step();
    EXPECT_EQ(completions, 3);
}

}  // namespace
}  // namespace hive::test
