/*
 * Fires all the pellets of a shot in one go, fanned out across the aim, and only then waits in
 * AfterShot. The pellets share one fresh copy of the force record, so what they spend does not
 * touch the weapon's parameters.
 */
#include "game/level/weapons/ShotgunWeapon.h"

#include "engine/scene/SceneObject.h"
#include "game/level/perks/WeaponParametersCalculator.h"
#include "game/level/weapons/AttackControl.h"

namespace hive {

hf::Routine ShotgunWeapon::MakeShot(IEnemy* /*enemy*/) {
    auto force = std::make_shared<BulletForce>(Parameters().BulletForce());
    AttackControl& control = *GetAttackControl();
    hf::Vec3 origin = control.Object().Position();
    int count = Parameters().BulletsInOneShot();
    float spread = Parameters().BulletSpread();
    // Pellets sit mid-slice: a spread of 1 with 2 pellets gives offsets -0.25 and 0.25, and a lone
    // pellet gets 0.
    float step = count < 2 ? 0 : spread / static_cast<float>(count);
    float start = count < 2 ? 0 : -spread / 2;
    for (int i = 0; i < Parameters().BulletsInOneShot(); ++i) {
        force->BulletPenetrationAmount = PenetrationAmountPerShot();
        float offset = start + step * (static_cast<float>(i) + 0.5f);
        hf::Vec3 point = control.Aim()->TransformPoint({offset, 0, 1});
        hf::Vec3 towards = point - origin;
        float length = glm::length(towards);
        hf::Vec3 d = length <= 0.00001f ? hf::Vec3(0) : towards / length;
        CreateBullet({d.x, 0, d.z}, WeaponBarrel().Position(), force);
    }
    co_await AfterShot();
}

}  // namespace hive
