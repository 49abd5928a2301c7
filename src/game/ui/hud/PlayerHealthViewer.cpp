/*
 * Keeps a row of hearts in step with the player's health. After Constructor has stored the
 * services, Init connects to four health signals and to level-ups, then fills the row through
 * AddMaxHp. Damage, healing and changes of the maximum all end in UpdateViewers, which tells each
 * heart to light up or go dark; the heart itself decides on sprite and animation. A level-up
 * touches only the optional glow.
 */
#include "game/ui/hud/PlayerHealthViewer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/Health.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/player/Player.h"
#include "game/ui/hud/PlayerHealthGlowIndication.h"

namespace hive::hud {

void HealthIndicatorView::Describe(hf::Fields& fields) {
    fields.Required("_image", _image);
    fields.Required("_animator", _animator);
    fields.Required("_onSprite", _onSprite);
    fields.Required("_proSprite", _proSprite);
    fields.Required("_offSprite", _offSprite);
}

// A heart starts as active, so a first Activate plays no "Heal", while a first DeActivate does
// play "Damage".
void HealthIndicatorView::Init(int amount) {
    Amount = amount;
    IsActive = true;
}

void HealthIndicatorView::Activate() {
    if (!IsActive) _animator->Play(HealState);
    IsActive = true;
    _image->SetSprite(Amount < 2 ? _onSprite.Shared() : _proSprite.Shared());
}

// Each call takes one point, even from a heart that is already off. With Amount 2 the first call
// leaves 1, and the heart stays active and shows _onSprite; the second leaves 0 and shows
// _offSprite. Both play "Damage", because IsActive is tested before it changes.
void HealthIndicatorView::DeActivate() {
    if (IsActive) _animator->Play(DamageState);
    Amount -= 1;
    IsActive = Amount > 0;
    _image->SetSprite(Amount <= 0   ? _offSprite.Shared()
                      : Amount == 1 ? _onSprite.Shared()
                                    : _proSprite.Shared());
}

void HealthIndicatorView::Remove() {
    IsActive = false;
    Object().Destroy();
}

void PlayerHealthViewer::Describe(hf::Fields& fields) {
    fields.Required("_indicatorPrefab", _indicatorPrefab);
    fields.Required("_root", _root);
    fields.Optional("_healthGlowIndication", _healthGlowIndication);
    fields.Constructor(this, &PlayerHealthViewer::Constructor);
}

void PlayerHealthViewer::Constructor(IPlayerService& playerService, ILevelLoopService& levelLoopService,
                                     ISoundEffectService& soundEffectService,
                                     IVibrationService& vibrationService) {
    _playerService = &playerService;
    _levelLoopService = &levelLoopService;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
}

void PlayerHealthViewer::OnDestroyed() {
    UnSubscribe();
}

// Looked up afresh on each call, so it follows the service's current player; without one it
// throws, and so do the methods here that read it.
hive::Health& PlayerHealthViewer::Health() const {
    Player* player = _playerService->Player();
    if (!player) throw hf::InvalidOperationError("there is no player whose hearts to show");
    return player->Health();
}

void PlayerHealthViewer::Init() {
    if (!_isSubscribed) {
        hive::Health& health = Health();
        health.Damaged().Connect(this, &PlayerHealthViewer::OnDamaged);
        health.Healed().Connect(this, &PlayerHealthViewer::OnHealed);
        health.MaxHealthAdded().Connect(this, &PlayerHealthViewer::AddMaxHp);
        health.MaxHealthRemoved().Connect(this, &PlayerHealthViewer::RemoveMaxHp);
        _levelLoopService->ExperienceController().LevelUp.Connect(this, &PlayerHealthViewer::OnLevelUp);
        // Remembered so that UnSubscribe disconnects from this very object; going through Health()
        // would throw once the player is gone and could reach another player's health.
        _subscribedHealth = &health;
        _isSubscribed = true;
    }
    AddMaxHp(Health().MaxValue());
}

void PlayerHealthViewer::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (hive::Health* health = _subscribedHealth.TryGet()) {
        health->Damaged().Disconnect(this, &PlayerHealthViewer::OnDamaged);
        health->Healed().Disconnect(this, &PlayerHealthViewer::OnHealed);
        health->MaxHealthAdded().Disconnect(this, &PlayerHealthViewer::AddMaxHp);
        health->MaxHealthRemoved().Disconnect(this, &PlayerHealthViewer::RemoveMaxHp);
    }
    _levelLoopService->ExperienceController().LevelUp.Disconnect(this, &PlayerHealthViewer::OnLevelUp);
}

void PlayerHealthViewer::AddMaxHp(int cnt) {
    hf::InstantiateOptions options;
    options.parent = _root.TryGet();
    // A maximum of 12 still makes only 9 hearts; a call on a full row adds none but still
    // refreshes it.
    for (int i = 0; i < cnt && _indicators.size() < MaxIndicators; ++i) {
        HealthIndicatorView& heart = hf::Instantiate(*_indicatorPrefab.Get(), options);
        heart.Init(1);
        heart.Object().SetActive(true);
        _indicators.emplace_back(&heart);
    }
    UpdateViewers();
}

void PlayerHealthViewer::RemoveMaxHp(int cnt) {
    // Hearts go from the end, so the indexes of the others do not shift; an empty row ends the
    // loop early.
    for (int i = 0; i < cnt && !_indicators.empty(); ++i) {
        if (HealthIndicatorView* heart = _indicators.back().TryGet()) heart->Remove();
        _indicators.pop_back();
    }
    UpdateViewers();
}

void PlayerHealthViewer::UpdateViewers() {
    int value = Health().Value();
    for (size_t i = 0; i < _indicators.size(); ++i) {
        HealthIndicatorView* heart = _indicators[i].TryGet();
        if (!heart) continue;
        // Index i stands for point i + 1: with 5 hearts and a value of 3, indexes 0 to 2 light up
        // while 3 and 4 go dark. Hearts already in the right state play no animation, so a
        // repeated update is quiet.
        if (static_cast<int>(i) < value)
            heart->Activate();
        else
            heart->DeActivate();
    }
}

void PlayerHealthViewer::OnDamaged() {
    // A hit that leaves the player dead gets the heavy impact instead of the medium one.
    if (Health().IsAlive())
        _vibrationService->MediumImpact(false);
    else
        _vibrationService->HeavyImpact(false);
    if (auto* glow = _healthGlowIndication.TryGet()) glow->PlayDamage();
    UpdateViewers();
}

void PlayerHealthViewer::OnHealed() {
    _soundEffectService->Upgrade();
    _vibrationService->SoftImpact(false);
    if (auto* glow = _healthGlowIndication.TryGet()) glow->PlayHeal();
    UpdateViewers();
}

void PlayerHealthViewer::OnLevelUp() {
    if (auto* glow = _healthGlowIndication.TryGet()) glow->PlayLevelUp();
}

}  // namespace hive::hud
