#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Sprite.h"
#include "game/level/EnemyTestSupport.h"

namespace hive::test {
namespace {

bool IsBossFamily(const std::string& name) {
    return name.starts_with("BossSpiderQueen") || name.starts_with("AlienBoss");
}

// Every enemy type has its own record and its own template; bosses alone are of the boss class and carry
// the icon that the boss task and its pointer show; every template's agent stops within the reach of the
// attack (or the enemy would stand off and never strike); and every clip of its animator keys objects that
// the template has, with a strike that hits before it ends.
TEST_F(EnemyTest, EveryTypeHasItsOwnTemplateFitForTheFight) {
    for (EnemyTypeID type : hf::EnumValues<EnemyTypeID>()) {
        if (type == EnemyTypeID::Nothing) continue;
        std::string name = hf::EnumName(type);
        SCOPED_TRACE(name);
        const EnemyStaticData& data = StaticData().ForEnemy(type);
        EXPECT_EQ(data.Prefab.Path(), "Prefabs/Enemies/" + name);
        EXPECT_EQ(data.ClassID == EnemyClassID::Boss, IsBossFamily(name));
        if (IsBossFamily(name)) {
            ASSERT_FALSE(data.ICO.empty()) << "a boss needs its icon";
            EXPECT_NO_THROW(_assets->Load<hf::Sprite>(data.ICO));
        }
        const hf::SceneObject& root = data.Prefab.Object();
        auto* agent = root.GetComponent<hf::NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_LT(agent->StoppingDistance() + 0.2f, data.EnemyAttack.DistanceToAttack);

        const hf::SceneObject* visual = root.Find("Visual");
        ASSERT_NE(visual, nullptr);
        const auto& controller = visual->GetComponent<hf::Animator>()->Controller();
        ASSERT_TRUE(controller);
        bool strikes = false, dies = false;
        for (const hf::AnimatorLayer& layer : controller->layers)
            for (const hf::AnimatorState& state : layer.states) {
                if (!state.clip) continue;
                for (const hf::ClipTrack& track : state.clip->curves)
                    EXPECT_NE(visual->Find(track.path), nullptr) << state.name << " keys " << track.path;
                auto at = [&](const char* event) {
                    for (const hf::ClipEvent& e : state.clip->events)
                        if (e.arg.s == event) return e.time;
                    return -1.f;
                };
                if (state.name == "Strike") {
                    strikes = true;
                    EXPECT_GT(at("attack_hit"), 0) << "the strike hits";
                    EXPECT_GT(at("attack_end"), at("attack_hit")) << "and ends after the hit";
                }
                if (state.name == "Death") dies = at("death_end") > 0;
            }
        EXPECT_TRUE(strikes);
        EXPECT_TRUE(dies);
    }
}

// One rank of every family dies in the real runtime: the kill is relayed, the death clip and its sound play,
// the body stops taking shots, its drops come from its own table (a boss always drops), and after a second
// the body goes, leaving its burst.
TEST_F(EnemyTest, EachFamilyDiesDropsFromItsTableAndGoes) {
    for (EnemyTypeID type :
         {EnemyTypeID::SpiderWorker_4, EnemyTypeID::SpiderSoldier_2, EnemyTypeID::BossSpiderQueen,
          EnemyTypeID::AlienMagantee_1, EnemyTypeID::AlienTank_4, EnemyTypeID::AlienHorror_2,
          EnemyTypeID::AlienBoss_4}) {
        SCOPED_TRACE(hf::EnumName(type));
        _factory->drops.clear();
        Enemy& enemy = Spawn(type, {0, 0, 14});
        StepSeconds(0.5);
        int killed = 0;
        _service->EnemyKilled().Connect(enemy, [&](Enemy&) { ++killed; });
        enemy.Health().ApplyDamage(enemy.Health().MaxValue());
        EXPECT_EQ(killed, 1);
        StepSeconds(0.2);
        auto& animator = *enemy.AnimationDispatcher().Object().GetComponent<hf::Animator>();
        EXPECT_TRUE(animator.GetCurrentStateInfo(2).IsName("Death"));
        EXPECT_TRUE(enemy.Object().Find("Visual/DeathSound")->GetComponent<hf::AudioSource>()->IsPlaying());
        EXPECT_FALSE(enemy.Object().GetComponent<hf::CapsuleCollider>()->Enabled());

        const EnemyStaticData& data = *enemy.EnemyStaticData();
        for (const DropFactory::Drop& drop : _factory->drops) {
            bool listed =
                std::ranges::any_of(data.PickableSpawnConfigs,
                                    [&](const EnemyPickableSpawnConfig& c) { return c.TypeID == drop.type; });
            EXPECT_TRUE(listed) << hf::EnumName(drop.type) << " is not in its table";
        }
        EXPECT_LE(_factory->drops.size(), 1u);
        if (data.ClassID == EnemyClassID::Boss) {
            EXPECT_EQ(_factory->drops.size(), 1u) << "a boss always drops";
        }

        hf::Ref<Enemy> gone = &enemy;
        StepSeconds(0.9);
        EXPECT_FALSE(gone);
        hf::SceneObject* burst = _objects->Root().Find("DeathBurst");
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->ActiveInHierarchy());
        StepSeconds(2);
        EXPECT_EQ(_objects->Root().Find("DeathBurst"), nullptr)
            << "the burst removes itself once it has played";
    }
}

}  // namespace
}  // namespace hive::test
