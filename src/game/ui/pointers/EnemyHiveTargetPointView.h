#pragma once
// The pointer of an enemy hive, which turns red with the dynamite's icon while the player carries some.
#include "engine/assets/AssetStore.h"
#include "engine/core/Signal.h"
#include "engine/ui/Sprite.h"
#include "game/ui/pointers/TargetPointView.h"

namespace hive {

class IPlayerService;
class IStaticDataService;
class PickableBag;

class EnemyHiveTargetPointView : public TargetPointView {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, IPlayerService& playerService);
    void OnDestroyed() override;

    void Initialize(ITargetPointerPM& pm) override;
    void UpdateVisual();

    bool IsRed() const;

private:
    hf::Ref<hf::Image> _fieldImage;
    hf::AssetRef<hf::Sprite> _defaultSprite;
    hf::AssetRef<hf::Sprite> _redSprite;
    std::shared_ptr<const hf::Sprite> _hiveSprite;
    bool _isSubscribed = false;
    IStaticDataService* _staticData = nullptr;
    IPlayerService* _playerService = nullptr;
    hf::Ref<PickableBag> _bag;
    hf::Connection _collected, _removed;
};

}  // namespace hive
