#pragma once
// The real game brought up into its lobby, with a finger that taps what a player sees.
#include <functional>
#include <string>

#include "engine/platform/TouchInput.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/flow/LaunchTest.h"
#include "game/flow/LevelStateMachine.h"
#include "game/flow/states/LevelStates.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/profile/WalletService.h"
#include "game/ui/lobby/LobbyHud.h"
#include "game/ui/lobby/LobbyMenu.h"
#include "game/ui/lobby/LobbyStartupInfoControl.h"
#include "game/ui/lobby/LocationMenu.h"
#include "game/ui/widgets/TextCounterChanger.h"
#include "game/ui/windows/NewWeaponWindow.h"

namespace hive::test {

class LobbyTest : public LaunchTest {
protected:
    /// A profile whose lobby tutorials have all been shown.
    static void TutorialsShown(PlayerData& p) {
        p.TutorialData.ShowedTutorials = {TutorialTypeID::WeaponUpgrade,
                                          TutorialTypeID::ShowCollectSkillWindow,
                                          TutorialTypeID::CollectSkill, TutorialTypeID::StartGame};
    }
    /// Steps frames of 1/60 s until `seconds` have passed.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    /// The first live component `T` of the active scene, or null.
    template <class T>
    T* Find() {
        T* found = nullptr;
        std::function<void(hf::SceneObject&)> walk = [&](hf::SceneObject& o) {
            if (found || o.IsDestroyed()) return;
            if (auto* c = o.GetComponent<T>()) {
                found = c;
                return;
            }
            for (auto& child : o.Children()) walk(*child);
        };
        for (auto& root : Rt().Scenes().Active().Roots()) walk(*root);
        return found;
    }
    LobbyHud& Hud() {
        auto* hud = Find<LobbyHud>();
        if (!hud) throw std::runtime_error("no lobby display");
        return *hud;
    }
    LocationMenu& Location() {
        return *dynamic_cast<LocationMenu*>(Hud().MainMenu().GetMenu(MenuTypeID::Location));
    }
    LevelSelector& Selector() { return Location().LevelSelector(); }
    hf::SceneObject& At(hf::Component& from, const std::string& path) {
        hf::SceneObject* o = from.Object().Find(path);
        if (!o) throw std::runtime_error("nothing at " + path);
        return *o;
    }
    /// A finger down on the middle of the object's rectangle, and up a frame later.
    void Tap(hf::SceneObject& object) {
        auto* rect = object.GetComponent<hf::RectTransform>();
        if (!rect) throw std::runtime_error(object.Name() + " has no rectangle");
        hf::UiRect r = rect->WorldRect();
        hf::Vec2 point = (r.min + r.max) * 0.5f;
        auto& touch = Rt().Module<hf::TouchInput>();
        touch.Push(hf::TouchEvent{7, point, hf::TouchPhase::Began});
        Step();
        touch.Push(hf::TouchEvent{7, point, hf::TouchPhase::Ended});
        Step();
    }
    /// Runs until the lobby's start-up sequence has ended, closing the windows that announce new weapons.
    void SettleLobby(double limitSeconds = 10) {
        int frames = static_cast<int>(limitSeconds * 60);
        for (int i = 0; i < frames && !(In<LobbyState>() && Find<LobbyHud>()); ++i) Step();
        // The start-up control starts on the display's first frame.
        Step(2);
        for (int i = 0; i < frames && Hud().StartupInfoControl().IsActive(); ++i) {
            if (auto* window = Find<NewWeaponWindow>(); window && !window->IsClosed()) {
                StepSeconds(0.3);
                Tap(At(*window, "Popup/Panel/CloseButton"));
            }
            Step();
        }
    }
    int Wallet(CurrencyTypeID currency) { return App().Resolve<IWalletService>().GetPrice(currency).Amount; }
    int Shown(CurrencyTypeID currency) {
        return Hud().WalletViewer().GetCurrencyViewer(currency).CounterChanger().CurrentValue();
    }
    template <class TState>
    bool LevelIn() {
        auto* type = App().Resolve<LevelStateMachine>().ActiveStateType();
        return type && *type == typeid(TState);
    }
    /// Completes the current level's tasks one by one until its victory.
    void WinLevel() {
        auto& processor = App().Resolve<ILevelLoopService>().TasksProcessor();
        for (int guard = 0; guard < 20 && !LevelIn<VictoryLevelState>(); ++guard) {
            if (LevelTask* task = processor.CurrentLevelTask()) task->Complete();
            StepSeconds(3);
        }
        if (!LevelIn<VictoryLevelState>()) throw std::runtime_error("the level was not won");
    }
};

}  // namespace hive::test
