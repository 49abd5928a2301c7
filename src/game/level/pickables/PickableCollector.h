#pragma once
// The player's magnet: draws items in its radius to the player one by one and collects them on arrival.
#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"
#include "game/level/pickables/PickableBag.h"

namespace hf {
class Collider;
class SphereCollider;
}  // namespace hf

namespace hive {

class Character;
class ILevelLoopService;
class IVibrationService;
class PickableItem;
class TriggerObserver;

/// Starts at most one flight a frame from its radius, for items with a free line to the player; an item
/// that the character touches flies at once.
class PickableCollector : public hf::Component {
public:
    /// The flight to the player.
    struct MagnetPreset {
        float Duration = 0.4f;
        hf::Curve PositionCurve;
        hf::Curve YPositionCurve;
        float YPositionMult = 1;
        hf::Curve RotationCurve;
        hf::Vec3 RotationVector{0};
        float RotationPower = 0;
        hf::Vec3 TargetOffset{0, 0.5f, 0};
        void Describe(hf::Fields& fields);
    };

    /// Rays from the collector to an item stop at low fences, walls and other items.
    static constexpr uint32_t LineMask = 0x1880;

    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService, IVibrationService& vibrationService);
    void OnFrame() override;
    void OnDestroyed() override;

    /// Makes a new bag and starts listening to the magnet sphere and the touch volume.
    void Init(Character& character);
    void SetRadius(float radius);
    /// Puts the item into the radius set wherever it lies.
    void AddToRadius(PickableItem& item);
    /// False while a cut scene runs.
    bool CanMagnet() const;

    hive::PickableBag& PickableBag() const;
    float Radius() const { return _radius; }
    bool IsInitialized() const { return _isInitialized; }
    const std::vector<hf::Ref<PickableItem>>& ItemsInRadius() const { return _itemsInRadius; }

private:
    void OnMagnetEnter(hf::Collider& other);
    void OnMagnetExit(hf::Collider& other);
    void OnTouch(hf::Collider& other);
    bool CharacterIsAlive() const;
    bool HasFreeLine(const PickableItem& item) const;
    void StartFlight(PickableItem& item);
    void RemoveFromRadius(const PickableItem& item);
    hf::Routine Flight(hf::Ref<PickableItem> item);
    void OnCollect(PickableItem& item);

    hf::Ref<hf::SphereCollider> _collider;
    hf::Ref<TriggerObserver> _triggerObserver;
    hf::Ref<TriggerObserver> _manualCollectObserver;
    MagnetPreset _magnetPreset;
    std::unique_ptr<hive::PickableBag> _pickableBag;
    std::vector<hf::Ref<PickableItem>> _itemsInRadius;
    hf::Ref<Character> _character;
    bool _isInitialized = false;
    float _radius = 0;
    ILevelLoopService* _levelLoopService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    hf::Connection _touchEnter, _magnetEnter, _magnetExit;
};

}  // namespace hive
