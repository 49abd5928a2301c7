/*
 * Switches an enemy hive's pointer between two looks, depending on whether the player's bag holds
 * dynamite. The base class loads the hive's icon and follows the pointer model; this class
 * remembers that icon and listens to the bag. Every collect or remove signal leads to
 * UpdateVisual, which reads the bag afresh, so no carrying state is stored.
 */
#include "game/ui/pointers/EnemyHiveTargetPointView.h"

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/ui/Graphic.h"
#include "game/data/PickableItemsCollection.h"
#include "game/data/StaticDataService.h"
#include "game/level/area/PlayerService.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/player/Player.h"
#include "game/ui/pointers/TargetPointerPM.h"

namespace hive {

void EnemyHiveTargetPointView::Describe(hf::Fields& fields) {
    // Also brings in the base constructor, which supplies the asset store used for the dynamite
    // icon.
    DescribeBase(fields);
    fields.Required("_fieldImage", _fieldImage);
    fields.Required("_defaultSprite", _defaultSprite);
    fields.Required("_redSprite", _redSprite);
    fields.Constructor(this, &EnemyHiveTargetPointView::Constructor);
}

void EnemyHiveTargetPointView::Constructor(IStaticDataService& staticData, IPlayerService& playerService) {
    _staticData = &staticData;
    _playerService = &playerService;
}

void EnemyHiveTargetPointView::OnDestroyed() {
    TargetPointView::OnDestroyed();
    if (!_isSubscribed) return;
    _isSubscribed = false;
    // The bag may be gone before the pointer, and then there is nothing left to disconnect.
    if (PickableBag* bag = _bag.TryGet()) {
        bag->OnCollect.Disconnect(_collected);
        bag->OnRemove.Disconnect(_removed);
    }
}

void EnemyHiveTargetPointView::Initialize(ITargetPointerPM& pm) {
    // Comes first because it sets the sprite that is remembered below as the hive's own.
    TargetPointView::Initialize(pm);
    // The hive's own icon, or the template's for a hive that names none.
    _hiveSprite = _image->SharedSprite();
    IAimTarget& target = pm.AimTarget();
    if (!dynamic_cast<EnemyHive*>(&target)) {
        // Let go of the model, which its owner drops with the failed pointer.
        UnSubscribe();
        throw hf::ArgumentError(fmt::format("{0} is not Enemy hive", static_cast<const void*>(&target)));
    }
    // With no player yet, no bag is followed and the pointer keeps its default look.
    if (!_isSubscribed && _playerService->HasPlayer()) {
        PickableBag& bag = _playerService->Player()->PickableBag();
        _bag = &bag;
        _collected = bag.OnCollect.Connect(*this, [this] { UpdateVisual(); });
        _removed = bag.OnRemove.Connect(*this, [this] { UpdateVisual(); });
        _isSubscribed = true;
    }
    // Needed at the start as well, since the bag may already hold dynamite and would send no
    // signal for it.
    UpdateVisual();
}

bool EnemyHiveTargetPointView::IsRed() const {
    PickableBag* bag = _bag.TryGet();
    return bag && bag->HasItem(PickableItemTypeID::Dynamite);
}

void EnemyHiveTargetPointView::UpdateVisual() {
    bool carrying = IsRed();
    _fieldImage->SetSprite(carrying ? _redSprite.Shared() : _defaultSprite.Shared());
    if (!carrying) {
        _image->SetSprite(_hiveSprite);
        return;
    }
    const std::string& ico = _staticData->ForPickable(PickableItemTypeID::Dynamite).Ico;
    // Without an icon for dynamite, only the background turns red and the current icon stays.
    if (!ico.empty()) _image->SetSprite(Assets().Load<hf::Sprite>(ico));
}

}  // namespace hive
