#pragma once
// The blink of the player's model after a hit.
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace hf {
class Renderer;
}

namespace hive {

class AttackControl;
class Player;
class PlayerHealth;
class Weapon;

/// Swaps the model's materials between their own and the damaged one, faster as the blink ends; the
/// blink is only a look, and a harder hit blinks longer.
class PlayerAfterDamageWaiter : public hf::Component {
public:
    /// One renderer with the material it had and the damaged one.
    class MaterialContainer {
    public:
        MaterialContainer(hf::Renderer& renderer, std::shared_ptr<const hf::Material> damaged);
        void SetDefault();
        void SetDamage();
        hf::Renderer* Renderer() const { return _renderer.TryGet(); }

    private:
        hf::Ref<hf::Renderer> _renderer;
        std::shared_ptr<const hf::Material> _default;
        std::shared_ptr<const hf::Material> _damaged;
    };

    void Describe(hf::Fields& fields) override;
    void OnDestroyed() override;

    /// Listens to the hits and to the weapons that the attack control equips, whose renderers blink too.
    void Init(PlayerHealth& playerHealth, AttackControl& attackControl);
    bool IsBlinking() const { return _blinkRoutine.IsRunning(); }
    const std::vector<MaterialContainer>& Containers() const { return _materialContainers; }

private:
    void Unsubscribe();
    void OnDamageReceived(int damage);
    void OnWeaponEquipped(Weapon& weapon);
    hf::Routine Blink(float power);
    void ShowAll(bool damaged);

    hf::AssetRef<hf::Material> _damagedMaterial;
    float _afterDamageWaitTime = 3;
    hf::Curve _glowDelayCurve = hf::Curve::Constant(1);
    float _glowDelay = 0.5f;
    std::vector<hf::Ref<hf::Renderer>> _renderers;
    bool _isSubscribed = false;
    hf::Ref<PlayerHealth> _playerHealth;
    hf::RoutineHandle _blinkRoutine;
    std::vector<MaterialContainer> _materialContainers;
    hf::Ref<AttackControl> _attackControl;
    hf::Ref<Player> _player;
};

}  // namespace hive
