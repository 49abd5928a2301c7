/*
 * Mirrors an enemy's bag as a row of icons, one per item type. The bag's collect and remove
 * signals carry no item type to the handlers, so each handler compares the whole bag with the icon
 * map and changes only what differs. The services must be injected before a bag is set, or no
 * icons are created.
 */
#include "game/level/views/EnemyPickableBagView.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "game/data/PickableItemsCollection.h"
#include "game/data/StaticDataService.h"
#include "game/level/pickables/PickableBag.h"

namespace hive {

void PickableContainerIcoViewer::Describe(hf::Fields& fields) {
    fields.Required("_icon", _icon);
}

void PickableContainerIcoViewer::Init(const PickableContainer& container, const PickableItemStaticData& data,
                                      hf::AssetStore& assets) {
    _typeID = container.TypeID;
    // An item without an icon name keeps the sprite of the template.
    if (!data.Ico.empty()) _icon->SetSprite(assets.Load<hf::Sprite>(data.Ico));
}

void EnemyPickableBagView::Describe(hf::Fields& fields) {
    fields.Required("_iconsParent", _iconsParent);
    fields.Required("_iconTemplate", _iconTemplate);
    fields.Constructor(this, &EnemyPickableBagView::Constructor);
}

void EnemyPickableBagView::Constructor(IStaticDataService& staticData, hf::AssetStore& assets) {
    _staticData = &staticData;
    _assets = &assets;
}

void EnemyPickableBagView::Init(PickableBag& pickableBag) {
    // Must come before the bag is replaced, because it disconnects from the stored one.
    UnSubscribe();
    _icons.clear();
    _pickableBag = &pickableBag;
    // Shows what the bag already holds; the signals report later changes only.
    TryAdd();
    pickableBag.OnCollect.Connect(this, &EnemyPickableBagView::TryAdd);
    pickableBag.OnRemove.Connect(this, &EnemyPickableBagView::TryRemove);
    _isSubscribed = true;
}

void EnemyPickableBagView::UnSubscribe() {
    // The flag makes repeated calls harmless, such as one from destruction after the view has
    // already let go of its bag.
    if (!_isSubscribed) return;
    if (auto* bag = _pickableBag.TryGet()) {
        bag->OnCollect.Disconnect(this, &EnemyPickableBagView::TryAdd);
        bag->OnRemove.Disconnect(this, &EnemyPickableBagView::TryRemove);
    }
    _isSubscribed = false;
}

void EnemyPickableBagView::TryAdd() {
    auto* bag = _pickableBag.TryGet();
    if (!bag || !_staticData || !_iconTemplate) return;
    for (auto& container : bag->PickableContainers()) {
        // Types already shown are skipped, so picking up a second item of the same type adds no
        // icon.
        if (container.Count <= 0 || _icons.count(container.TypeID)) continue;
        hf::SceneObject& icon = hf::Instantiate(_iconTemplate.Object(), {.parent = _iconsParent.Get()});
        auto* viewer = icon.GetComponent<PickableContainerIcoViewer>();
        viewer->Init(container, _staticData->ForPickable(container.TypeID), *_assets);
        _icons[container.TypeID] = viewer;
    }
}

void EnemyPickableBagView::TryRemove() {
    auto* bag = _pickableBag.TryGet();
    std::vector<PickableItemTypeID> gone;
    for (auto& [type, viewer] : _icons) {
        // If the bag itself is gone, every icon goes.
        if (bag && bag->HasItem(type)) continue;
        if (auto* v = viewer.TryGet()) v->Object().Destroy();
        // Erasing here would invalidate the iterator of the running loop, so the types are
        // collected and erased afterwards.
        gone.push_back(type);
    }
    for (auto type : gone) _icons.erase(type);
}

}  // namespace hive
