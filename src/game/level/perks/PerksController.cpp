#include "game/level/perks/PerksController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/IUpdatable.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/perks/PerkProcessorKinds.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/weapons/AttackControl.h"

namespace hive {

void PerksController::Describe(hf::Fields& fields) {
    fields.Required("_player", _player);
}

ILevelLoopService& PerksController::LevelLoopService() const {
    return _levelLoopService ? *_levelLoopService : *_player->LevelLoopService();
}

LevelPerkService& PerksController::PerkService() const {
    return LevelLoopService().LevelPerkService();
}

void PerksController::Init() {
    if (_isSubscribed) return;
    // Kept for the unsubscribing, which may come while the player's object is being torn down.
    _levelLoopService = _player->LevelLoopService();
    LevelLoopService().TasksProcessor().AllTaskCompleted.Connect(this, &PerksController::UnSubscribe);
    _player->DeathControl().Die().Connect(this, &PerksController::UnSubscribe);
    PerkService().Changed.Connect(this, &PerksController::OnPerkCollectionUpdated);
    // The perks collected before a continue must work for the new player at once; the laser needs its gun.
    _player->AttackControl().WeaponEquipped().Connect(this, &PerksController::OnWeaponEquipped);
    _isSubscribed = true;
}

void PerksController::OnDestroyed() {
    UnSubscribe();
}

void PerksController::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    LevelLoopService().TasksProcessor().AllTaskCompleted.Disconnect(this, &PerksController::UnSubscribe);
    if (Player* player = _player.TryGet()) {
        player->DeathControl().Die().Disconnect(this, &PerksController::UnSubscribe);
        player->AttackControl().WeaponEquipped().Disconnect(this, &PerksController::OnWeaponEquipped);
    }
    PerkService().Changed.Disconnect(this, &PerksController::OnPerkCollectionUpdated);
    // Taken out first, so that a processor that stops the player while deactivating finds an empty set.
    std::vector<Entry> processors = std::move(_perkProcessors);
    _perkProcessors.clear();
    for (auto& entry : processors) entry.processor->OnDeactivate();
}

bool PerksController::Has(const void* kind) const {
    return std::any_of(_perkProcessors.begin(), _perkProcessors.end(),
                       [&](const Entry& entry) { return entry.kind == kind; });
}

void PerksController::OnWeaponEquipped(Weapon&) {
    OnPerkCollectionUpdated();
}

void PerksController::OnPerkCollectionUpdated() {
    if (!_isSubscribed) return;
    PerkProgressCalculator& calculator = PerkService().ProgressCalculator();
    for (const PerkProcessorKind& kind : PerkProcessorKinds()) {
        if (Has(&kind) || !kind.IsUnlocked(calculator)) continue;
        std::unique_ptr<IPerkProcessor> processor = kind.Make();
        processor->Init(*_player);
        _perkProcessors.push_back({&kind, std::move(processor)});
    }
}

void PerksController::OnFrame() {
    if (_perkProcessors.empty()) return;
    // A processor may end the controller's work while it updates; the rest are then gone.
    std::vector<hf::Ref<IPerkProcessor>> processors;
    processors.reserve(_perkProcessors.size());
    for (auto& entry : _perkProcessors) processors.emplace_back(entry.processor.get());
    for (auto& ref : processors) {
        auto* updatable = dynamic_cast<IUpdatable*>(ref.TryGet());
        if (updatable) updatable->Update();
    }
}

}  // namespace hive
