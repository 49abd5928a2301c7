/*
 * Extends the base health with the player's undead spell, the level's health perk, and vibration
 * and sound. Init chooses the starting maximum and subscribes to perk updates, which later move
 * the maximum by the difference. Damage and healing go through the base class first and are then
 * reported to the services.
 */
#include "game/level/player/PlayerHealth.h"

#include "engine/assets/Fields.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelSoftEventsController.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/player/Player.h"

namespace hive {

void PlayerHealth::Describe(hf::Fields& fields) {
    Health::Describe(fields);
    fields.Constructor(this, &PlayerHealth::Constructor);
}

void PlayerHealth::Constructor(ILevelLoopService& levelLoopService, ISoundEffectService& soundEffectService,
                               IVibrationService& vibrationService) {
    _levelLoopService = &levelLoopService;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
}

void PlayerHealth::OnDestroyed() {
    // The flag is set only once Init has used the service, so a component destroyed before Init
    // never touches the null pointer.
    if (!_isSubscribed) return;
    _levelLoopService->LevelPerkService().ParameterUpdated.Disconnect(this,
                                                                      &PlayerHealth::OnParameterUpdated);
    _isSubscribed = false;
}

bool PlayerHealth::CanDamage() const {
    // Until SetPlayer is called there is no undead state to ask about, and damage is allowed.
    Player* player = _player.TryGet();
    return !(player && player->UndeadControl().IsUndead);
}

int PlayerHealth::ActualMaxValue() const {
    return _levelLoopService->LevelPerkService().ProgressCalculator().PlayerParameters.MaxHealth();
}

void PlayerHealth::Init(int maxValue) {
    // The player made after a continue must not lose the health perks of the level.
    auto& perks = _levelLoopService->LevelPerkService();
    // With a health perk already taken, the caller's value is replaced by the perk-scaled maximum;
    // without one it is used as given.
    if (perks.PerkProgressData().Get(PerkParameterTypeID::AddMaxHealth) != 0) maxValue = ActualMaxValue();
    Health::Init(maxValue);
    // A repeated Init resets the health but must not connect the handler twice.
    if (_isSubscribed) return;
    perks.ParameterUpdated.Connect(this, &PlayerHealth::OnParameterUpdated);
    _isSubscribed = true;
}

void PlayerHealth::ApplyDamage(int damage) {
    Health::ApplyDamage(damage);
    _levelLoopService->SoftEventsController().OnCharacterDamaged(*this, damage);
    // The strength follows the damage passed in: 5 is light, 6 to 10 medium, 11 and above heavy.
    if (damage <= 5)
        _vibrationService->LightImpact(false);
    else if (damage <= 10)
        _vibrationService->MediumImpact(false);
    else
        _vibrationService->HeavyImpact(false);
}

void PlayerHealth::Heal(int heal) {
    Health::Heal(heal);
    _vibrationService->MediumImpact(false);
    _soundEffectService->Heal();
}

void PlayerHealth::OnParameterUpdated(PerkParameterTypeID parameter) {
    if (parameter != PerkParameterTypeID::AddMaxHealth) return;
    // The event names only the parameter, so the change is worked out here: an actual maximum of
    // 120 against a current 100 adds 20, the reverse removes 20, and equal values change nothing.
    int actual = ActualMaxValue();
    if (actual > MaxValue())
        AddMaxHealth(actual - MaxValue());
    else if (actual < MaxValue())
        RemoveMaxHealth(MaxValue() - actual);
}

}  // namespace hive
