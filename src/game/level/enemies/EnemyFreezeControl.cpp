/*
 * Slows an enemy for a time by holding a power value that others read, with one routine counting
 * down however many freezes overlap.
 */
#include "game/level/enemies/EnemyFreezeControl.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/enemies/EnemyMaterialControl.h"

namespace hive {

void EnemyFreezeControl::Describe(hf::Fields& fields) {
    fields.Required("_materialControl", _materialControl);
    fields.Optional("_freezeIcon", _freezeIcon);
}

void EnemyFreezeControl::Init() {
    if (auto* icon = _freezeIcon.TryGet()) icon->SetActive(false);
}

void EnemyFreezeControl::Freeze(float power, float time) {
    // Time and power are raised separately. Freeze(0.5, 2) followed one second later by
    // Freeze(0.3, 3) leaves 3 s at power 0.5.
    _freezeTime = std::max(_freezeTime, time);
    _power = std::max(_power, power);
    if (!_freezeRoutine.IsRunning()) _freezeRoutine = StartRoutine(FreezeRoutine());
}

hf::Routine EnemyFreezeControl::FreezeRoutine() {
    if (auto* icon = _freezeIcon.TryGet()) icon->SetActive(true);
    Freezed.Raise();
    if (auto* materials = _materialControl.TryGet()) materials->SetMaterial(MaterialType::Freeze);
    while (_freezeTime > 0) {
        _freezeTime -= GetTime().deltaTime;
        co_await hf::EndOfFrame{};
    }
    // Cleared before the material is restored, because the default material is still the frost
    // while the power is above 0.
    _power = 0;
    _freezeTime = 0;
    if (auto* materials = _materialControl.TryGet()) materials->SetMaterial(MaterialType::Default);
    UnFreezed.Raise();
    if (auto* icon = _freezeIcon.TryGet()) icon->SetActive(false);
    _freezeRoutine = {};
}

}  // namespace hive
