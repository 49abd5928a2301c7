#pragma once
// The registry of the level's live enemies.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/data/TypeIds.h"

namespace hive {

class Enemy;

class IEnemyStorage {
public:
    virtual ~IEnemyStorage() = default;
    virtual hf::Signal<Enemy&>& OnEnemyAdded() = 0;
    virtual hf::Signal<Enemy&>& OnEnemyRemoved() = 0;
    /// In the order of addition; entries of destroyed enemies stay until `Clean`.
    virtual const std::vector<hf::Ref<Enemy>>& Enemies() const = 0;
    virtual int EnemiesCount() const = 0;
    virtual void AddEnemy(Enemy& enemy) = 0;
    /// Raises `OnEnemyRemoved` also when the enemy was not registered.
    virtual void RemoveEnemy(Enemy& enemy) = 0;
    /// Empties the registry without raising events.
    virtual void Clean() = 0;
    virtual bool HasEnemyType(EnemyTypeID enemyTypeID) const = 0;
};

/// Enemies are listed as they are added, duplicates included.
class EnemyStorage : public IEnemyStorage {
public:
    hf::Signal<Enemy&>& OnEnemyAdded() override { return _onEnemyAdded; }
    hf::Signal<Enemy&>& OnEnemyRemoved() override { return _onEnemyRemoved; }
    const std::vector<hf::Ref<Enemy>>& Enemies() const override { return _enemies; }
    int EnemiesCount() const override { return static_cast<int>(_enemies.size()); }
    void AddEnemy(Enemy& enemy) override;
    void RemoveEnemy(Enemy& enemy) override;
    void Clean() override {
        _enemies.clear();
        _types.clear();
    }
    bool HasEnemyType(EnemyTypeID enemyTypeID) const override;

private:
    std::vector<hf::Ref<Enemy>> _enemies;
    // Kept beside each entry, since an entry outlives its enemy's memory.
    std::vector<EnemyTypeID> _types;
    hf::Signal<Enemy&> _onEnemyAdded;
    hf::Signal<Enemy&> _onEnemyRemoved;
};

}  // namespace hive
