#pragma once
// The icons of the items an enemy carries.
#include <map>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hf {
class AssetStore;
class Image;
}  // namespace hf

namespace hive {

class IStaticDataService;
class PickableBag;
struct PickableContainer;
struct PickableItemStaticData;

/// One carried item type's icon.
class PickableContainerIcoViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Init(const PickableContainer& container, const PickableItemStaticData& data, hf::AssetStore& assets);
    void UpdateViewer() {}
    PickableItemTypeID TypeID() const { return _typeID; }

private:
    hf::Ref<hf::Image> _icon;
    PickableItemTypeID _typeID = PickableItemTypeID::Nothing;
};

/// Keeps one icon per item type in the enemy's bag.
class EnemyPickableBagView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    /// The store loads the icons' sprites.
    void Constructor(IStaticDataService& staticData, hf::AssetStore& assets);
    void OnDestroyed() override { UnSubscribe(); }

    void Init(PickableBag& pickableBag);
    void TryAdd();
    void TryRemove();
    void UnSubscribe();
    size_t IconCount() const { return _icons.size(); }

private:
    hf::Ref<hf::SceneObject> _iconsParent;
    hf::TemplateRef<PickableContainerIcoViewer> _iconTemplate;
    std::map<PickableItemTypeID, hf::Ref<PickableContainerIcoViewer>> _icons;
    bool _isSubscribed = false;
    hf::Ref<PickableBag> _pickableBag;
    IStaticDataService* _staticData = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
