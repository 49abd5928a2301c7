/*
 * Builds interface objects from templates, taken either from fixed asset paths or from the static
 * data, and hands back the object or the component the caller works with. CreateUiRoot has to come
 * before CrateWindow, because windows are parented under the root it stores; the other methods use
 * the parent they are given or leave the object without one. Reward particles take a different
 * path: the pool is asked first, and a template is instantiated only when it has no idle particle
 * to offer.
 */
#include "game/ui/UIFactory.h"

#include <algorithm>
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/StaticDataService.h"

#include "game/level/characters/IAimTarget.h"
#include "game/level/objects/EnemyHive.h"
#include "game/ui/lobby/LobbyHud.h"
#include "game/ui/pointers/EnemyHiveTargetPointView.h"
#include "game/ui/pointers/TargetPointView.h"
#include "game/ui/weapons/WeaponCard.h"
#include "game/ui/widgets/UiParticle.h"

namespace hive {

void UIFactory::CreateUiRoot() {
    hf::SceneObject& root = Instantiate(UiRootPath);
    // A later call replaces both references, so new windows open under the latest root while those
    // already made stay where they are.
    _uiRoot = &root;
    _uiRootCanvas = root.GetComponent<hf::Canvas>();
}

hive::LobbyHud& UIFactory::MakeLobbyHud(const char* path) {
    hf::SceneObject& made = Instantiate(path);
    auto* hud = made.GetComponent<hive::LobbyHud>();
    if (!hud) {
        // The object already exists when the component lookup fails, so it is destroyed before the
        // throw and no display without a LobbyHud stays behind.
        made.Destroy();
        throw hf::InvalidOperationError(std::string(path) + " has no LobbyHud");
    }
    return *hud;
}

hf::RectTransform& UIFactory::CrateWindow(WindowTypeId windowTypeId) {
    const WindowConfig& config = _staticData.ForWindow(windowTypeId);
    // Checked before Instantiate, so a call without a root throws without having made a window.
    if (!_uiRoot) throw hf::InvalidOperationError("there is no interface root to open a window under");
    hf::SceneObject& window = Instantiate(config.Prefab.Object(), *_uiRoot);
    auto* rect = window.GetComponent<hf::RectTransform>();
    if (!rect) throw hf::InvalidOperationError("window " + config.Prefab.Path() + " has no RectTransform");
    return *rect;
}

hf::SceneObject& UIFactory::CreatePerkButton(hf::SceneObject& container) {
    return Instantiate(_staticData.UiPrefabsCollection().PerkButtonPrefab.Object(), container);
}

hf::SceneObject& UIFactory::CreatePerkSlot(hf::SceneObject& weaponsSlotsField) {
    return Instantiate(_staticData.UiPrefabsCollection().PerkSlotPrefab.Object(), weaponsSlotsField);
}

hf::SceneObject& UIFactory::CreateMoveTutorial(hf::SceneObject& gameHudTransform) {
    hf::SceneObject& tutorial =
        Instantiate(_staticData.UiPrefabsCollection().MoveTutorialPrefab.Object(), gameHudTransform);
    tutorial.SetLocalPosition(hf::Vec3(0));
    return tutorial;
}

hf::SceneObject& UIFactory::CreateSkillSlotView(hf::SceneObject& field) {
    return Instantiate(_staticData.UiPrefabsCollection().SkillSlotPrefab.Object(), field);
}

hf::SceneObject& UIFactory::CreateWeaponCard(WeaponRareTypeID rareTypeID) {
    return Instantiate(WeaponCardByRareTypeID(_staticData.UiPrefabsCollection(), rareTypeID).Object());
}

hf::SceneObject& UIFactory::CreatePerkSelectWindowCurrencyForChooseButton(hf::SceneObject& buttonsField) {
    return Instantiate(_staticData.UiPrefabsCollection().PerkSelectWindowCurrencyForChooseButton.Object(),
                       buttonsField);
}

TargetPointView& UIFactory::CreateTargetPointView(IAimTarget& target, hf::SceneObject& parent) {
    const auto& prefabs = _staticData.UiPrefabsCollection().TargetPointViewPrefabs;
    if (prefabs.empty()) throw hf::InvalidOperationError("there is no target pointer template");
    // The order of the list matters: a target that is not a hive gets the first entry whatever
    // components it carries, so an ordinary pointer belongs at the front.
    const hf::TemplateRef<>* prefab = &prefabs.front();
    // The target's run-time type decides, and the templates themselves are searched before
    // anything is made. With an ordinary pointer first and a hive pointer second, a hive gets the
    // second and any other target the first.
    if (dynamic_cast<EnemyHive*>(&target)) {
        auto hive = std::find_if(prefabs.begin(), prefabs.end(), [](const hf::TemplateRef<>& entry) {
            return entry.Object().GetComponent<EnemyHiveTargetPointView>() != nullptr;
        });
        if (hive == prefabs.end()) throw hf::InvalidOperationError("there is no hive pointer template");
        // Points into the static data's own list, so the template reference is not copied.
        prefab = &*hive;
    }
    hf::SceneObject& made = Instantiate(prefab->Object(), parent);
    auto* view = made.GetComponent<TargetPointView>();
    if (!view) {
        made.Destroy();
        throw hf::InvalidOperationError(prefab->Path() + " has no TargetPointView");
    }
    return *view;
}

UiParticle& UIFactory::CreateUiParticle(hf::SceneObject& parent) {
    UiParticle* particle = _uiParticlesContainer.TryReuseParticle();
    if (!particle) {
        hf::SceneObject& made = Instantiate(_staticData.UiPrefabsCollection().UiParticle.Object());
        particle = made.GetComponent<UiParticle>();
        if (!particle) {
            made.Destroy();
            throw hf::InvalidOperationError("the particle template has no UiParticle");
        }
        // Pooled only after the component check, so a failed template never enters the pool. From
        // here on the particle can be handed out again once it is idle.
        _uiParticlesContainer.Add(*particle);
    }
    // New and reused particles both pass through here. A reused one may still hang under its
    // former parent at an old position, so it is moved first, then zeroed relative to the new
    // parent, and activated last, when it is in place.
    hf::SceneObject& object = particle->Object();
    object.SetParent(&parent, false);
    object.SetLocalPosition(hf::Vec3(0));
    object.SetActive(true);
    return *particle;
}

}  // namespace hive
