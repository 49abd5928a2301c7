#pragma once
// A level's worth of combat without a scene file: the attack template on a bare player, the real weapon
// templates, enemies made of a box collider and a health, and the services a weapon reaches.
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/GameFactory.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/Bullet.h"
#include "game/level/weapons/Weapon.h"

namespace hive::test {

/// An enemy as the weapons see it: a tall box on the enemies' layer, a health and a boss flag.
class TargetDummy : public Enemy {
public:
    bool IsBoss() const override { return boss; }
    bool boss = false;
};

/// The loop's view of a fighting level: its perks and its area.
class CombatLevelLoop : public FakeLevelLoop {
public:
    using FakeLevelLoop::FakeLevelLoop;
    hive::LevelPerkService& LevelPerkService() override { return *perks; }
    IAreaContext& AreaContext() override { return *area; }
    hive::LevelPerkService* perks = nullptr;
    IAreaContext* area = nullptr;
};

/// Only the objects root is read by the weapons.
class CombatArea : public IAreaContext {
public:
    AreaCamera& Camera() const override { throw Unused(); }
    AreaWorld& World() const override { throw Unused(); }
    AreaObjects& Objects() const override { return *objects; }
    LevelScenarioContext& LevelScenario() const override { throw Unused(); }
    hive::SpawnPointsContainer& SpawnPointsContainer() const override { throw Unused(); }
    void Construct(IGameFactory&) override {}
    AreaObjects* objects = nullptr;

private:
    static hf::InvalidOperationError Unused() { return hf::InvalidOperationError("not part of the area"); }
};

/// Makes templates with injection; the rest of the factory is not needed by a weapon.
class PrefabFactory : public IGameFactory {
public:
    hive::GameHud* GameHud() const override { return nullptr; }
    hive::GameHud& CreateGameHud() override { throw hf::InvalidOperationError("no display in this test"); }
    explicit PrefabFactory(hf::IResolver& resolver) : _resolver(resolver) {}
    Player& CreatePlayer(hf::Vec3, hf::Quat, hf::SceneObject&) override { throw Unused(); }
    hf::SceneObject& CreatePrefab(const hf::SceneObject& prefab) override {
        hf::InstantiateOptions options;
        options.resolver = &_resolver;
        return hf::Instantiate(prefab, options);
    }
    PickableItem& CreatePickable(PickableItemTypeID, hf::Vec3, hf::SceneObject&,
                                 const ThrowConfig*) override {
        throw Unused();
    }
    PickableItem& CreatePickable(PickableItemTypeID, hf::Vec3) override { throw Unused(); }
    hf::SceneObject& CreateGrenadeItem(GrenadeTypeID, hf::Vec3) override { throw Unused(); }
    SpawnPlayerScenarioObject& CreateSpawnObject() override { throw Unused(); }

private:
    static hf::InvalidOperationError Unused() {
        return hf::InvalidOperationError("not made by this factory");
    }
    hf::IResolver& _resolver;
};

/// Counts the shot sounds asked for.
struct ShotSounds : ISoundEffectService {
    int presets = 0;
    hive::GameSoundsCollection sounds;
    const hive::GameSoundsCollection& GameSoundsCollection() const override { return sounds; }
    bool IsEnabled() const override { return true; }
    bool IsCoinsLoopPlayed() const override { return false; }
    void EnableSound() override {}
    void DisableSound() override {}
    void Click() override {}
    void CoinsLoop(bool) override {}
    void Victory() override {}
    void Heal() override {}
    void Wrong() override {}
    void Lose() override {}
    void Purchase() override {}
    void LevelUP() override {}
    void Upgrade() override {}
    void Coins() override {}
    hf::AudioSource* GetSource(bool) override { return nullptr; }
    void TryPlaySound(const hf::AssetRef<hf::AudioClip>&, bool) override {}
    void TryPlaySound(const SoundPreset* preset, bool) override {
        if (preset && !preset->AudioClips.empty()) ++presets;
    }
    void Whoosh() override {}
};

class CombatTest : public LevelPerkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// The services, a level with `weapon` equipped and its perk bonuses, and the player's attack at the
    /// origin (not yet armed: see `Arm`).
    void BuildLevel(WeaponTypeID weapon = WeaponTypeID::Ak47,
                    const std::filesystem::path& root = hf::test::SourceAssets());
    /// Equips the weapon; the gun is held at the aim point, so that it points where the player aims.
    Weapon& Arm(bool activate = true);
    TargetDummy& SpawnEnemy(hf::Vec3 at, int health = 100, bool boss = false, float width = 0.5f);
    /// A box of `size` on a layer at `at`, standing on the ground.
    hf::SceneObject& SpawnBlock(hf::Vec3 at, hf::Vec3 size, int layer);
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    std::vector<Bullet*> Bullets() const;
    void Bonus(PerkParameterTypeID id, float value) {
        _levelPerks->PerkProgressData().AddPerkUpdateConfig({id, value});
    }
    hf::SceneObject& Root() const { return _objects->Root(); }

    hf::Container _container;
    ShotSounds _sounds;
    EnemyStorage _enemies;
    CombatArea _area;
    std::unique_ptr<CombatLevelLoop> _level;
    std::unique_ptr<hive::LevelPerkService> _levelPerks;
    std::unique_ptr<PrefabFactory> _factory;
    AreaObjects* _objects = nullptr;
    AttackControl* _control = nullptr;
    hf::Physics* _physics = nullptr;
    /// Set before `BuildLevel` to draw the level.
    bool _withRender = false;
    hf::RenderSystem* _render = nullptr;
};

}  // namespace hive::test
