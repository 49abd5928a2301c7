#pragma once
// Places in a level scene where the player or enemies may appear.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hive {

/// A place where something may be spawned; level tasks switch it on and off.
class SpawnPoint : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    /// The marker that only the scene's editing shows goes away.
    void OnCreated() override;

    virtual void Activate() { IsActive = true; }
    virtual void DeActivate() { IsActive = false; }
    hf::Vec3 Position() const;

    bool IsActive = true;

private:
    hf::Ref<hf::SceneObject> _editorVisual;
};

/// Where the player is created.
class PlayerSpawnPoint : public SpawnPoint {};

/// A group of child spawn points switched together with the zone.
class SpawnZone : public SpawnPoint {
public:
    void Describe(hf::Fields& fields) override;
    void Activate() override;
    void DeActivate() override;
    void SetAllAsActive() { Activate(); }
    void SetAllAsUnActive() { DeActivate(); }

private:
    std::vector<hf::Ref<SpawnPoint>> _spawnPoints;
};

}  // namespace hive
