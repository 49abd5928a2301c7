/*
 * Carries a ring of blades that follows the player and turns by one shared angle. Init supplies
 * the player, AddBlades fills the ring, and StartWork arms the blades and lets OnFrame move them.
 * Hits are passed on to listeners, with a further signal once no blade is left armed.
 */
#include "game/level/weapons/BladesControl.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/GameFactory.h"
#include "game/level/weapons/Blade.h"

namespace hive {

void BladesControl::Describe(hf::Fields& fields) {
    fields.Required("_bladePrefab", _bladePrefab);
    fields.Optional("_rotationSpeed", _rotationSpeed);
    fields.Optional("_yOffset", _yOffset);
    fields.Constructor(this, &BladesControl::Constructor);
}

void BladesControl::Constructor(IGameFactory& gameFactory) {
    _gameFactory = &gameFactory;
}

void BladesControl::Init(hf::SceneObject& playerTransform) {
    _playerTransform = playerTransform;
    // The ring becomes the player's sibling and not its child, so it does not turn with the
    // player; OnFrame copies the position instead.
    Object().SetParent(playerTransform.Parent());
}

void BladesControl::AddBlades(int count) {
    for (int i = 0; i < count; ++i) {
        hf::SceneObject& made = _gameFactory->CreatePrefab(_bladePrefab.Object());
        auto* blade = made.GetComponent<Blade>();
        made.SetParent(&Object(), false);
        made.SetLocalPosition({0, 0, 0});
        _blades.emplace_back(blade);
        // A blade added to a working ring is armed at once; otherwise it waits for StartWork.
        if (_isWorking) blade->Activate();
        blade->Hitted().Connect(this, &BladesControl::OnBladeHitted);
    }
    float n = static_cast<float>(_blades.size());
    for (size_t k = 0; k < _blades.size(); ++k) {
        Blade* blade = _blades[k].TryGet();
        if (!blade) continue;
        // The whole ring is spread anew, older blades included: three blades stand at 0, 120 and
        // 240 degrees.
        blade->Object().SetLocalEulerAngles({0, static_cast<float>(k) * 360.f / n, 0});
        // New blades take over the present turn, so they stay in step with the others.
        blade->BladeTransform().SetLocalEulerAngles({0, _yRotation, 0});
    }
}

void BladesControl::StartWork() {
    for (auto& member : _blades)
        if (Blade* blade = member.TryGet()) blade->Activate();
    _isWorking = true;
}

void BladesControl::Deactivate() {
    Object().Destroy();
}

void BladesControl::OnFrame() {
    hf::SceneObject* player = _playerTransform.TryGet();
    if (!_isWorking || !player) return;
    _position = player->Position() + hf::Vec3(0, _yOffset, 0);
    Object().SetPosition(_position);
    _yRotation += _rotationSpeed * GetTime().deltaTime;
    if (_yRotation > 360) _yRotation = 0;
    for (auto& member : _blades)
        if (Blade* blade = member.TryGet(); blade && blade->IsActive())
            blade->BladeTransform().SetLocalEulerAngles({0, _yRotation, 0});
}

void BladesControl::OnBladeHitted(IEnemy& enemy) {
    // For the last blade, listeners hear of the hit first and then that none is left.
    _enemyHitEvent(enemy);
    bool anyActive = std::any_of(_blades.begin(), _blades.end(), [](const hf::Ref<Blade>& member) {
        Blade* blade = member.TryGet();
        return blade && blade->IsActive();
    });
    if (!anyActive) _noActiveBladesEvent();
}

}  // namespace hive
