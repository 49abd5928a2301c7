/*
 * Turns damage events into floating numbers, one marker for each damaged character. The viewer
 * connects to SomeDamaged when its services are injected; each event finds or makes the
 * character's marker and passes the amount to Show. The marker then runs Life, which fades and
 * moves the text frame by frame and finally clears and hides it. Hidden markers stay in the
 * viewer's list, so the next hit on the same character wakes the same one.
 */
#include "game/ui/hud/BulletsHitsUiViewer.h"

#include <fmt/core.h>

#include "engine/assets/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/PlayerService.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/characters/Health.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelSoftEventsController.h"
#include "game/level/player/Player.h"
#include "game/ui/hud/HudScreen.h"

namespace hive {

void BulletHitUi::Describe(hf::Fields& fields) {
    fields.Optional("IsForPlayer", IsForPlayer);
    fields.Required("_text", _text);
    fields.Optional("_lifeTime", _lifeTime);
    fields.Optional("_targetPosOffset", _targetPosOffset);
    fields.Optional("_posCurve", _posCurve);
    fields.Optional("_alphaCurve", _alphaCurve);
}

void BulletHitUi::Init(hf::Camera& camera, IDamageable& damageable) {
    _damage = 0;
    _camera = &camera;
    _damageable = &damageable;
}

void BulletHitUi::Show(int hitDamage) {
    // The sum lasts until Deactivate clears it: hits of 10 and 5 within one life show 10, then 15,
    // while a hit after the number has vanished starts from 0 again.
    _damage += hitDamage;
    _text->SetText(fmt::format("{0}", _damage));
    Object().SetActive(true);
    // Without the stop, two routines would drive the same text, and the older one would hide it in
    // the middle of the new life.
    if (_lifeRoutine.IsRunning()) _lifeRoutine.Stop();
    _lifeRoutine = StartRoutine(Life());
}

void BulletHitUi::Deactivate() {
    _damage = 0;
    Object().SetActive(false);
}

// Projects a point HeadHeight above the target and scales the viewport position to interface
// units. The offset grows with k: at 0.5 the default (25, 100) adds 12.5 and 50. If the camera or
// the target is gone, the number stays where it was.
void BulletHitUi::Follow(float k) {
    IDamageable* damageable = _damageable.TryGet();
    hf::Camera* camera = _camera.TryGet();
    hf::SceneObject* target = damageable ? damageable->Transform() : nullptr;
    if (!camera || !target) return;
    hf::Vec3 viewport = camera->WorldToViewportPoint(target->Position() + hf::Vec3(0, HeadHeight, 0));
    hf::Vec2 screen = HudScreen::Units(*this);
    Object().SetPosition(
        {viewport.x * screen.x + _targetPosOffset.x * k, viewport.y * screen.y + _targetPosOffset.y * k, 0});
}

hf::Routine BulletHitUi::Life() {
    // Read once so that the text keeps its own colour; only alpha is replaced below.
    hf::Color color = _text->GetColor();
    float time = 0;
    auto targetExists = [this] {
        IDamageable* damageable = _damageable.TryGet();
        return damageable && damageable->Transform();
    };
    // The target is checked again on each frame, so the number ends early when its character
    // disappears.
    while (time < _lifeTime && targetExists()) {
        time += GetTime().deltaTime;
        // The last step can overshoot, so the share is clamped: with a life of 0.5, a time of 0.52
        // gives 1, and 0.1 gives 0.2.
        float t = _lifeTime > 0 ? hf::Clamp01(time / _lifeTime) : 1;
        color.a = _alphaCurve.Evaluate(t);
        _text->SetColor(color);
        Follow(hf::Clamp01(_posCurve.Evaluate(t)));
        co_await hf::NextFrame{};
    }
    _lifeRoutine = {};
    Deactivate();
}

void BulletsHitsUiViewer::Describe(hf::Fields& fields) {
    fields.Required("_hitUiPrefab", _hitUiPrefab);
    fields.Required("_playerHitUiPrefab", _playerHitUiPrefab);
    fields.Constructor(this, &BulletsHitsUiViewer::Constructor);
}

void BulletsHitsUiViewer::Constructor(ILevelLoopService& levelLoopService, IAreaContext& areaContext) {
    _levelLoopService = &levelLoopService;
    _areaContext = &areaContext;
    _levelLoopService->SoftEventsController().SomeDamaged.Connect(this,
                                                                  &BulletsHitsUiViewer::OnDamageRecieved);
    _isSubscribed = true;
}

void BulletsHitsUiViewer::OnDisabled() {
    // Clears the sums as well as hiding the numbers, so a total from before the display was hidden
    // does not carry over to later hits.
    for (auto& marker : _hitUIs)
        if (BulletHitUi* m = marker.TryGet()) m->Deactivate();
}

void BulletsHitsUiViewer::OnDestroyed() {
    // The flag is set only after injection, so a viewer destroyed before that does not reach for
    // its null service.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _levelLoopService->SoftEventsController().SomeDamaged.Disconnect(this,
                                                                     &BulletsHitsUiViewer::OnDamageRecieved);
}

bool BulletsHitsUiViewer::IsPlayer(const IDamageable& damageable) const {
    Player* player = _levelLoopService->PlayerService().Player();
    // Health is converted to its IDamageable base first, so that both addresses refer to the same
    // kind of subobject. Without a player the answer is false.
    return player && static_cast<const IDamageable*>(&player->Health()) == &damageable;
}

void BulletsHitsUiViewer::OnDamageRecieved(IDamageable& damageable, int amount) {
    bool isPlayer = IsPlayer(damageable);
    BulletHitUi* marker = nullptr;
    for (auto& made : _hitUIs) {
        BulletHitUi* m = made.TryGet();
        // IsForPlayer comes from the template, so the player's template must set it; otherwise no
        // marker would match and each hit on the player would make another. A marker whose
        // character is gone yields null here and matches nobody.
        if (m && m->_damageable.TryGet() == &damageable && m->IsForPlayer == isPlayer) {
            marker = m;
            break;
        }
    }
    if (!marker) {
        hf::InstantiateOptions options;
        options.parent = &Object();
        const auto& prefab = isPlayer ? _playerHitUiPrefab : _hitUiPrefab;
        hf::SceneObject& made = hf::Instantiate(prefab.Object(), options);
        marker = made.GetComponent<BulletHitUi>();
        if (!marker) throw hf::InvalidOperationError("the damage number template has no BulletHitUi");
        _hitUIs.emplace_back(marker);
        // Has to precede Show, since Life ends at once when the marker has no target.
        marker->Init(_areaContext->Camera().Camera(), damageable);
    }
    marker->Show(amount);
}

}  // namespace hive
