/*
 * Creates the ring of blades from a prefab and then drives it by events and frame updates. The
 * ring's hit event deals damage, its event for having no active blades starts a rest, and `Update`
 * counts that rest and restarts the ring. The perk service's change event adds newly gained
 * blades. Damage and cooldown are read from the calculator at each use, so a new perk applies to
 * them at once. `OnDeactivate` undoes the connections that `Init` makes.
 */
#include "game/level/perks/BladesProcessor.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/level/GameFactory.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/player/Player.h"
#include "game/level/weapons/BladesControl.h"

namespace hive {

BladesCalculator& BladesProcessor::Calculator() const {
    return _player->LevelLoopService()->LevelPerkService().ProgressCalculator().BladesCalculator;
}

void BladesProcessor::Init(Player& player) {
    _player = player;
    _timer = Calculator().Cooldown();
    const auto& prefab = player.StaticData()->GamePrefabsCollection().BladesControl;
    hf::SceneObject& made = player.GameFactory()->CreatePrefab(prefab.Object());
    auto& control = *made.GetComponent<BladesControl>();
    _bladesControl = control;
    control.Init(player.Object());
    control.EnemyHitEvent().Connect(this, &BladesProcessor::TryDamageEnemy);
    control.NoActiveBladesEvent().Connect(this, &BladesProcessor::StopWork);
    control.AddBlades(Calculator().Amount());
    control.StartWork();
    // The ring already has this many blades, so `OnPerksAdded` measures the next gain from here.
    _oldAmount = Calculator().Amount();
    player.LevelLoopService()->LevelPerkService().Changed.Connect(this, &BladesProcessor::OnPerksAdded);
}

void BladesProcessor::TryDamageEnemy(IEnemy& enemy) {
    enemy.Health().ApplyDamage(Calculator().Damage());
}

void BladesProcessor::StopWork() {
    // The rest is counted from the moment the ring stops, whatever the timer held before.
    _timer = 0;
    if (BladesControl* control = _bladesControl.TryGet()) control->StopWork();
}

void BladesProcessor::Update() {
    BladesControl* control = _bladesControl.TryGet();
    Player* player = _player.TryGet();
    // Time during which the ring works does not count toward the rest.
    if (!control || !player || control->IsWorking()) return;
    // With a cooldown of 3 seconds and frames of 0.5, the ring starts again on the sixth update
    // after it stopped.
    _timer += player->GetTime().deltaTime;
    if (_timer >= Calculator().Cooldown()) control->StartWork();
}

void BladesProcessor::OnPerksAdded() {
    BladesControl* control = _bladesControl.TryGet();
    if (!control) return;
    int amount = Calculator().Amount();
    // Only the difference is handed over: going from 3 to 5 adds 2 blades, not 5.
    if (amount > _oldAmount) {
        control->AddBlades(amount - _oldAmount);
        if (!control->IsWorking()) control->StartWork();
    }
    _oldAmount = amount;
}

void BladesProcessor::OnDeactivate() {
    // The ring and the player are resolved separately, so the loss of one does not prevent the
    // cleanup of the other.
    if (BladesControl* control = _bladesControl.TryGet()) {
        control->EnemyHitEvent().Disconnect(this, &BladesProcessor::TryDamageEnemy);
        control->NoActiveBladesEvent().Disconnect(this, &BladesProcessor::StopWork);
        control->Deactivate();
    }
    if (Player* player = _player.TryGet())
        player->LevelLoopService()->LevelPerkService().Changed.Disconnect(this,
                                                                          &BladesProcessor::OnPerksAdded);
}

}  // namespace hive
