/*
 * Turns signals from the player's health and from the experience controller into animations.
 * Constructor must come before Init, since subscribing reads the loop service; Init can be
 * repeated to move the glow to another player, and OnDestroyed drops the connections.
 */
#include "game/ui/hud/PlayerHealthGlowIndication.h"

#include "engine/animation/Animator.h"
#include "game/level/characters/Health.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/player/Player.h"

namespace hive {

void PlayerHealthGlowIndication::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Constructor(this, &PlayerHealthGlowIndication::Constructor);
}

void PlayerHealthGlowIndication::Constructor(ILevelLoopService& levelLoopService) {
    _levelLoopService = &levelLoopService;
}

void PlayerHealthGlowIndication::OnDestroyed() {
    UnSubscribe();
}

void PlayerHealthGlowIndication::Init(Player* player) {
    // The disconnect goes first because it works on the stored player: once _player is replaced,
    // the old player's signals could no longer be reached.
    UnSubscribe();
    _player = player;
    Subscribe();
}

void PlayerHealthGlowIndication::Subscribe() {
    if (_isSubscribed) return;
    // With no player only the level-up signal is connected, yet the flag is set, so a player who
    // appears later is followed only after another Init.
    if (Player* player = _player.TryGet()) {
        player->Health().Damaged().Connect(this, &PlayerHealthGlowIndication::PlayDamage);
        player->Health().Healed().Connect(this, &PlayerHealthGlowIndication::PlayHeal);
    }
    _levelLoopService->ExperienceController().LevelUp.Connect(this, &PlayerHealthGlowIndication::PlayLevelUp);
    _isSubscribed = true;
}

void PlayerHealthGlowIndication::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    // A player already gone is skipped, while the experience controller is still disconnected.
    if (Player* player = _player.TryGet()) {
        player->Health().Damaged().Disconnect(this, &PlayerHealthGlowIndication::PlayDamage);
        player->Health().Healed().Disconnect(this, &PlayerHealthGlowIndication::PlayHeal);
    }
    _levelLoopService->ExperienceController().LevelUp.Disconnect(this,
                                                                 &PlayerHealthGlowIndication::PlayLevelUp);
}

void PlayerHealthGlowIndication::PlayDamage() {
    _animator->Play(DamageState);
}

void PlayerHealthGlowIndication::PlayHeal() {
    _animator->Play(HealState);
}

void PlayerHealthGlowIndication::PlayLevelUp() {
    _animator->Play(LevelUpState);
}

}  // namespace hive
