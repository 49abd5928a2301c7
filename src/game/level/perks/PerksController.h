#pragma once
// The player's perk weapons that the attack control does not carry.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/level/perks/IPerkProcessor.h"

namespace hive {

class ILevelLoopService;
class LevelPerkService;
class Player;
class Weapon;

/// Sets up a perk processor the first time the level's perks unlock it, updates the processors every frame
/// and drops them all when the level is won or the player dies. A player made by a continue gets every
/// unlocked processor as soon as its weapon is equipped.
class PerksController : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// Called by the player's set-up; subscribes once.
    void Init();
    /// Deactivates and drops every processor and stops listening; only while subscribed.
    void UnSubscribe();
    /// Makes each processor that is unlocked and not yet made, in the order of the kinds.
    void OnPerkCollectionUpdated();

    hive::ILevelLoopService& LevelLoopService() const;
    LevelPerkService& PerkService() const;
    bool IsSubscribed() const { return _isSubscribed; }
    /// The processor of that class, or null.
    template <class T>
    T* Processor() const {
        for (auto& entry : _perkProcessors)
            if (auto* processor = dynamic_cast<T*>(entry.processor.get())) return processor;
        return nullptr;
    }
    int ProcessorCount() const { return static_cast<int>(_perkProcessors.size()); }

private:
    struct Entry {
        const void* kind;
        std::unique_ptr<IPerkProcessor> processor;
    };

    bool Has(const void* kind) const;
    void OnWeaponEquipped(Weapon& weapon);

    hf::Ref<Player> _player;
    hive::ILevelLoopService* _levelLoopService = nullptr;
    std::vector<Entry> _perkProcessors;
    bool _isSubscribed = false;
};

}  // namespace hive
