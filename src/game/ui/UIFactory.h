#pragma once
// The interface factory: the interface root, windows, slots and pooled reward particles.
#include <string>

#include "engine/core/Ref.h"
#include "game/data/TypeIds.h"
#include "game/level/Factory.h"
#include "game/ui/UiParticlesContainer.h"

namespace hf {
class Canvas;
class RectTransform;
}  // namespace hf

namespace hive {

class IAimTarget;
class IStaticDataService;
class TargetPointView;
class LobbyHud;
class UiParticle;

class IUIFactory {
public:
    virtual ~IUIFactory() = default;
    /// The canvas of the last interface root made; null before the first and once its scene is gone.
    virtual hf::Canvas* UiRoot() const = 0;
    /// Forgets every pooled particle; the particles themselves are not touched.
    virtual void ResetContainers() = 0;
    virtual void CreateUiRoot() = 0;
    virtual hive::LobbyHud& CreateLobbyHud() = 0;
    /// The lobby display whose start-up sequence runs the lobby tutorials.
    virtual hive::LobbyHud& CreateLobbyHudWithTutorials() = 0;
    /// The window's template under the interface root, injected and not moved; its rectangle.
    virtual hf::RectTransform& CrateWindow(WindowTypeId windowTypeId) = 0;
    virtual hf::SceneObject& CreatePerkButton(hf::SceneObject& container) = 0;
    virtual hf::SceneObject& CreatePerkSlot(hf::SceneObject& weaponsSlotsField) = 0;
    /// Under the heads-up display at local position zero.
    virtual hf::SceneObject& CreateMoveTutorial(hf::SceneObject& gameHudTransform) = 0;
    virtual hf::SceneObject& CreateSkillSlotView(hf::SceneObject& field) = 0;
    /// The card template of the rarity (the first template when none has it), not parented.
    virtual hf::SceneObject& CreateWeaponCard(WeaponRareTypeID rareTypeID) = 0;
    /// An idle particle of the pool, or a new one, under `parent` at local position zero and active.
    virtual UiParticle& CreateUiParticle(hf::SceneObject& parent) = 0;
    virtual hf::SceneObject& CreatePerkSelectWindowCurrencyForChooseButton(hf::SceneObject& buttonsField) = 0;
    /// The pointer of `target` under `parent`: the first template of the list, or for a hive the first
    /// hive pointer of it.
    virtual TargetPointView& CreateTargetPointView(IAimTarget& target, hf::SceneObject& parent) = 0;
};

class UIFactory : public Factory, public IUIFactory {
public:
    static constexpr const char* UiRootPath = "UI/UiRoot";
    static constexpr const char* LobbyHudPath = "Hud/LobbyHud";
    static constexpr const char* LobbyHudWithTutorialsPath = "Hud/LobbyHud_Tutorials";

    UIFactory(hf::AssetStore& assets, hf::IResolver& resolver, IStaticDataService& staticData)
        : Factory(assets, resolver), _staticData(staticData) {}

    hf::Canvas* UiRoot() const override { return _uiRootCanvas.TryGet(); }
    void ResetContainers() override { _uiParticlesContainer.Reset(); }
    void CreateUiRoot() override;
    hive::LobbyHud& CreateLobbyHud() override { return MakeLobbyHud(LobbyHudPath); }
    hive::LobbyHud& CreateLobbyHudWithTutorials() override { return MakeLobbyHud(LobbyHudWithTutorialsPath); }
    hf::RectTransform& CrateWindow(WindowTypeId windowTypeId) override;
    hf::SceneObject& CreatePerkButton(hf::SceneObject& container) override;
    hf::SceneObject& CreatePerkSlot(hf::SceneObject& weaponsSlotsField) override;
    hf::SceneObject& CreateMoveTutorial(hf::SceneObject& gameHudTransform) override;
    hf::SceneObject& CreateSkillSlotView(hf::SceneObject& field) override;
    hf::SceneObject& CreateWeaponCard(WeaponRareTypeID rareTypeID) override;
    UiParticle& CreateUiParticle(hf::SceneObject& parent) override;
    hf::SceneObject& CreatePerkSelectWindowCurrencyForChooseButton(hf::SceneObject& buttonsField) override;
    TargetPointView& CreateTargetPointView(IAimTarget& target, hf::SceneObject& parent) override;

    const UiParticlesContainer& Particles() const { return _uiParticlesContainer; }

private:
    hive::LobbyHud& MakeLobbyHud(const char* path);

    hf::Ref<hf::Canvas> _uiRootCanvas;
    hf::Ref<hf::SceneObject> _uiRoot;
    IStaticDataService& _staticData;
    UiParticlesContainer _uiParticlesContainer;
};

}  // namespace hive
