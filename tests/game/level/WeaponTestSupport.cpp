/*
 * Builds a small fighting level for weapon tests and fills it with targets and obstacles.
 * `BuildLevel` has to run first: it creates the objects root that the spawn helpers and `Bullets`
 * go through, and the attack control that `Arm` dereferences. `Arm` then puts the equipped weapon
 * in the player's hands. Enemies and blocks can be added before or after arming, as they need only
 * the objects root.
 */
#include "game/level/WeaponTestSupport.h"

#include "engine/EngineContent.h"
#include "engine/particles/ParticleSystem.h"

namespace hive::test {

void CombatTest::SetUp() {
    LevelPerkTest::SetUp();
    hf::AddEngineModules(Rt());
}

void CombatTest::TearDown() {
    // The bindings refer to fixture members and to the base fixture's static data, so they are
    // dropped before the base tears down.
    _container.Dispose();
    LevelPerkTest::TearDown();
}

void CombatTest::BuildLevel(WeaponTypeID weapon, const std::filesystem::path& root) {
    Build(root);
    _physics = &hf::AddPhysics(Rt(), _assets.get());
    if (_withRender) _render = &hf::AddRenderModule(Rt(), *_assets);
    hf::AddParticleModule(Rt());  // after the renderer, so that particles are drawn
    if (weapon != _weapons->EquippedWeapon()) _weapons->EquipWeapon(weapon);
    // The loop and the perk service need each other: the service takes the loop in its
    // constructor, so the loop starts with a null `perks` that is filled in afterwards.
    _level = std::make_unique<CombatLevelLoop>(StaticData(), *_weapons);
    _levelPerks = std::make_unique<hive::LevelPerkService>(*_level);
    _level->perks = _levelPerks.get();
    _level->area = &_area;
    _objects = &Rt().CreateObject("Objects").AddComponent<AreaObjects>();
    _area.objects = _objects;
    _factory = std::make_unique<PrefabFactory>(_container);
    // The player template below is instantiated with this container as its resolver, so the
    // services are bound before that.
    _container.Bind<IStaticDataService>().FromInstance<IStaticDataService>(StaticData());
    _container.Bind<ISoundEffectService>().FromInstance<ISoundEffectService>(_sounds);
    _container.Bind<IGameFactory>().FromInstance<IGameFactory>(*_factory);
    _container.Bind<IAreaContext>().FromInstance<IAreaContext>(_area);
    _container.Bind<IEnemyStorage>().FromInstance<IEnemyStorage>(_enemies);
    _container.Bind<ILevelLoopService>().FromInstance<ILevelLoopService>(*_level);
    hf::InstantiateOptions options;
    options.resolver = &_container;
    options.parent = &Root();
    hf::SceneObject& player = hf::Instantiate(_assets->LoadTemplate("Prefabs/PlayerAttack"), options);
    player.SetName("Player");
    _control = player.GetComponent<AttackControl>();
    _control->Init();
}

Weapon& CombatTest::Arm(bool activate) {
    hf::SceneObject* slot = _control->Object().Find("WeaponSlot");
    slot->SetParent(_control->Aim(), false);
    slot->SetLocalPosition({0, 0, 0.3f});
    slot->SetLocalRotation(hf::Quat(1, 0, 0, 0));
    _control->EquipWeapon(_weapons->GetWeaponStaticData(_weapons->EquippedWeapon()));
    if (activate) _control->Activate();
    return *_control->Weapon();
}

TargetDummy& CombatTest::SpawnEnemy(hf::Vec3 at, int health, bool boss, float width) {
    hf::SceneObject& object = Rt().CreateObject("Enemy", &Root());
    object.SetLayer(6);
    object.SetPosition(at);
    auto& box = object.AddComponent<hf::BoxCollider>();
    box.SetSize({width, 2, width});
    box.SetCenter({0, 1, 0});
    auto& hp = object.AddComponent<Health>();
    hp.Init(health);
    auto& enemy = object.AddComponent<TargetDummy>();
    // The health reference is set through the described fields; the cast must match the field's
    // real type, as nothing checks it.
    hf::Fields fields;
    enemy.Describe(fields);
    *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
    enemy.boss = boss;
    _enemies.AddEnemy(enemy);
    return enemy;
}

hf::SceneObject& CombatTest::SpawnBlock(hf::Vec3 at, hf::Vec3 size, int layer) {
    hf::SceneObject& object = Rt().CreateObject("Block", &Root());
    object.SetLayer(layer);
    object.SetPosition(at);
    auto& box = object.AddComponent<hf::BoxCollider>();
    box.SetSize(size);
    // Raises the box by half its height so that `at` marks its base: a height of 3 gives a centre
    // at 1.5.
    box.SetCenter({0, size.y / 2, 0});
    return object;
}

std::vector<Bullet*> CombatTest::Bullets() const {
    return Root().GetComponentsInChildren<Bullet>();
}

}  // namespace hive::test
