/*
 * Binds a PickableHp record to a counter text, an icon and a row of pips, and redraws the counts
 * whenever the record raises Healed or Damaged. Constructor stores the services that Init needs
 * for the icon, so it has to run first for an icon to be loaded. Hide plays a clip whose end calls
 * Deactivate, and OnDestroyed drops both connections.
 */
#include "game/level/objects/PickableHpViewer.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/data/PickableItemsCollection.h"
#include "game/data/StaticDataService.h"
#include "game/level/area/AreaContext.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/objects/PickableHp.h"
#include "game/ui/widgets/GradeCounterView.h"

namespace hive {

void PickableHpViewer::Describe(hf::Fields& fields) {
    fields.Optional("_animator", _animator);
    fields.Optional("_pickableIcoImage", _pickableIcoImage);
    fields.Required("_counterText", _counterText);
    fields.Optional("_gradeCounterView", _gradeCounterView);
    fields.Action("Deactivate", this, &PickableHpViewer::Deactivate);
    fields.Constructor(this, &PickableHpViewer::Constructor);
}

void PickableHpViewer::Constructor(IStaticDataService& staticData, IAreaContext& areaContext,
                                   hf::AssetStore& assets) {
    _staticData = &staticData;
    _assets = &assets;
    _areaContext = &areaContext;
}

void PickableHpViewer::Init(PickableHp& pickableHp) {
    // Only the first record is taken; a later call is ignored, so the handlers are never connected
    // twice.
    if (_isInitialized) return;
    _isInitialized = true;
    _pickableHp = pickableHp;
    // The pip view gets the maximum only here, so MaxHP has to be settled before Init; the text
    // reads it afresh on each update.
    if (auto* grades = _gradeCounterView.TryGet()) grades->Init(pickableHp.MaxHP);
    if (auto* icon = _pickableIcoImage.TryGet(); icon && _staticData && _assets) {
        const auto& ico = _staticData->ForPickable(pickableHp.PickableItemTypeID).Ico;
        // An item type with an empty icon name leaves the image with the sprite it already has.
        if (!ico.empty()) icon->SetSprite(_assets->Load<hf::Sprite>(ico));
    }
    _healed = pickableHp.Healed().Connect(*this, [this] { UpdateView(); });
    _damaged = pickableHp.Damaged().Connect(*this, [this] { UpdateView(); });
    // The signals report changes only, so the starting count is drawn by hand, such as "0/3" for
    // an empty record.
    UpdateView();
}

void PickableHpViewer::UpdateView() {
    auto* hp = _pickableHp.TryGet();
    // The record may be gone before the viewer; the last text then stays.
    if (!hp) return;
    if (auto* text = _counterText.TryGet()) text->SetText(fmt::format("{}/{}", hp->CurrentHp, hp->MaxHP));
    if (auto* grades = _gradeCounterView.TryGet()) grades->Show(hp->CurrentHp);
}

void PickableHpViewer::OnFrame() {
    if (!_areaContext) return;
    // Between scenes there is no area camera to face.
    try {
        // The rotation is copied rather than aimed at the camera's position, so the counter lies
        // parallel to the view plane.
        Object().SetRotation(_areaContext->Camera().Camera().Object().Rotation());
    } catch (const hf::Error&) {
    }
}

void PickableHpViewer::CantAttack() {
    if (auto* animator = _animator.TryGet()) animator->Play(CantAttackState);
}

void PickableHpViewer::Hide() {
    // Without an animator no clip would ever reach Deactivate, so the object is switched off at
    // once.
    if (auto* animator = _animator.TryGet())
        animator->Play(HideState);
    else
        Deactivate();
}

void PickableHpViewer::Deactivate() {
    Object().SetActive(false);
}

void PickableHpViewer::OnDestroyed() {
    Unsubscribe();
}

void PickableHpViewer::Unsubscribe() {
    // A viewer that was never initialised holds no record and has nothing to disconnect.
    if (auto* hp = _pickableHp.TryGet()) {
        hp->Healed().Disconnect(_healed);
        hp->Damaged().Disconnect(_damaged);
    }
}

}  // namespace hive
