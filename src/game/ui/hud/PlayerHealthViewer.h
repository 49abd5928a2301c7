#pragma once
// A row of hearts for the player's hit points on the heads-up display.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace hf {
class Animator;
class Image;
}  // namespace hf

namespace hive {

class Health;
class ILevelLoopService;
class IPlayerService;
class ISoundEffectService;
class IVibrationService;
class PlayerHealthGlowIndication;

namespace hud {

/// One heart: on, "pro" (worth more than one point) or off.
class HealthIndicatorView : public hf::Component {
public:
    static constexpr const char* HealState = "Heal";
    static constexpr const char* DamageState = "Damage";

    void Describe(hf::Fields& fields) override;

    void Init(int amount);
    void Activate();
    void DeActivate();
    void Remove();

    bool IsActive = false;
    int Amount = 0;

private:
    hf::Ref<hf::Image> _image;
    hf::Ref<hf::Animator> _animator;
    hf::AssetRef<hf::Sprite> _onSprite;
    hf::AssetRef<hf::Sprite> _proSprite;
    hf::AssetRef<hf::Sprite> _offSprite;
};

/// Up to nine hearts, one per point of maximum health, lit up to the current health.
class PlayerHealthViewer : public hf::Component {
public:
    static constexpr size_t MaxIndicators = 9;

    void Describe(hf::Fields& fields) override;
    void Constructor(IPlayerService& playerService, ILevelLoopService& levelLoopService,
                     ISoundEffectService& soundEffectService, IVibrationService& vibrationService);
    void OnDestroyed() override;

    void Init();
    void AddMaxHp(int cnt);
    void RemoveMaxHp(int cnt);
    void UpdateViewers();

    hive::Health& Health() const;
    const std::vector<hf::Ref<HealthIndicatorView>>& Indicators() const { return _indicators; }

private:
    void OnDamaged();
    void OnHealed();
    void OnLevelUp();
    void UnSubscribe();

    hf::TemplateRef<HealthIndicatorView> _indicatorPrefab;
    hf::Ref<hf::SceneObject> _root;
    hf::Ref<PlayerHealthGlowIndication> _healthGlowIndication;
    bool _isSubscribed = false;
    IPlayerService* _playerService = nullptr;
    std::vector<hf::Ref<HealthIndicatorView>> _indicators;
    ILevelLoopService* _levelLoopService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    hf::Ref<hive::Health> _subscribedHealth;
};

}  // namespace hud
}  // namespace hive
