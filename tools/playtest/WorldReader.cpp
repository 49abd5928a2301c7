#include "WorldReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "engine/inject/Container.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "game/data/PerkStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/flow/GameHost.h"
#include "game/flow/StateMachine.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LevelStates.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/TriggerObserver.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/input/FloatingJoystick.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/loop/LevelStatsController.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/objects/ItemForCapture.h"
#include "game/level/objects/SpawnPlayerScenarioObject.h"
#include "game/level/objects/ZoneControlObject.h"
#include "game/level/perks/CollectedPerksContainer.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/CaptureItemTask.h"
#include "game/level/scenario/DestroyEnemyHiveTask.h"
#include "game/level/scenario/KillBossTask.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/scenario/SpawnPlayerLevelTask.h"
#include "game/level/scenario/ZoneControlTask.h"
#include "game/level/spawning/IEnemyService.h"
#include "game/ui/tutorials/FakeElementViewer.h"
#include "game/ui/tutorials/PressButtonTutorialViewer.h"

namespace playtest {

using hf::Vec2;
using hf::Vec3;

namespace {

/// Calls `visit` on every object that is active in the hierarchy, parents first. The bot reads the whole
/// screen every frame, so the walk takes the visitor as it is, without a function wrapper.
template <class Visit>
void ForEachActive(const hf::SceneObject& object, Visit&& visit) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    visit(const_cast<hf::SceneObject&>(object));
    for (auto& child : object.Children()) ForEachActive(*child, visit);
}

bool Live(const hf::Component& c) {
    return c.Enabled() && !c.IsDestroyed();
}

const hf::Component* FindByTypeName(const hf::SceneObject& object, std::string_view name) {
    for (auto& c : object.Components())
        if (c->TypeName() == name && Live(*c)) return c.get();
    return nullptr;
}

std::optional<ScreenRect> RectOf(hf::RectTransform& rect) {
    hf::UiRect r = rect.WorldRect();
    if (r.Size().x <= 0 || r.Size().y <= 0) return std::nullopt;
    return ScreenRect{r.min, r.max};
}

/// A point of `rect` where a finger would reach `owner` or something below it now: the centre first, then
/// points around it, since an icon laid over part of a control may take the touch there.
std::optional<Vec2> ReachablePoint(hf::UiModule& ui, hf::RectTransform& rect, const hf::SceneObject& owner) {
    auto r = RectOf(rect);
    if (!r) return std::nullopt;
    static constexpr float Offsets[] = {0.f, -0.3f, 0.3f};
    for (float dy : Offsets)
        for (float dx : Offsets) {
            Vec2 point = r->Centre() + Vec2(dx, dy) * r->Size();
            hf::SceneObject* hit = ui.Raycast(point);
            if (hit && (hit == &owner || hit->IsDescendantOf(owner))) return point;
        }
    return std::nullopt;
}

/// Where a tap would click this button now, when it would.
std::optional<Vec2> TapPoint(hf::UiModule& ui, hf::Button& button) {
    if (!button.IsActiveAndEnabled() || !button.IsInteractable()) return std::nullopt;
    auto* rect = button.Object().GetComponent<hf::RectTransform>();
    if (!rect) return std::nullopt;
    return ReachablePoint(ui, *rect, button.Object());
}

bool NamedContinue(const hf::SceneObject& object) {
    std::string name = object.Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("continue") != std::string::npos;
}

hf::Button* ButtonOf(const hf::SceneObject& object) {
    if (auto* b = object.GetComponent<hf::Button>()) return b;
    return object.GetComponentInChildren<hf::Button>();
}

}  // namespace

std::optional<Vec2> ButtonTapPoint(hf::UiModule& ui, hf::Button& button) {
    return TapPoint(ui, button);
}

bool PathEndsWith(const hf::SceneObject& object, std::string_view end) {
    // From the object up through its parents, one name and one "/" at a time.
    for (const hf::SceneObject* o = &object;;) {
        std::string_view name = o->Name();
        if (end.size() <= name.size()) return name.ends_with(end);
        if (!end.ends_with(name)) return false;
        end.remove_suffix(name.size());
        o = o->Parent();
        if (!o || end.back() != '/') return false;
        end.remove_suffix(1);
    }
}

std::vector<hf::SceneObject*> AllOnScreen(hf::Runtime& runtime, std::string_view path) {
    std::vector<hf::SceneObject*> found;
    for (hf::Scene* scene : {&runtime.Scenes().Active(), &runtime.Scenes().Persistent()})
        for (auto& root : scene->Roots())
            ForEachActive(*root, [&](hf::SceneObject& o) {
                if (PathEndsWith(o, path)) found.push_back(&o);
            });
    return found;
}

hf::SceneObject* FindOnScreen(hf::Runtime& runtime, std::string_view path) {
    auto found = AllOnScreen(runtime, path);
    return found.empty() ? nullptr : found.front();
}

hf::Button* LiftedTutorialButton(hf::Runtime& runtime) {
    hf::Button* lifted = nullptr;
    for (auto& root : runtime.Scenes().Active().Roots())
        ForEachActive(*root, [&](hf::SceneObject& o) {
            if (lifted) return;
            for (auto& c : o.Components())
                if (auto* step = dynamic_cast<hive::PressButtonTutorialViewer*>(c.get()))
                    for (auto& fake : step->FakeElements())
                        if (hive::FakeElementViewer* f = fake.TryGet())
                            if (auto* b = f->Object().GetComponentInChildren<hf::Button>()) lifted = b;
        });
    return lifted;
}

std::function<bool(Vec3 from, Vec3 to)> GroundBlocked(hf::Runtime& runtime) {
    return [&runtime](Vec3 from, Vec3 to) {
        auto* nav = runtime.FindModule<hf::Navigation>();
        hf::NavMeshHit hit;
        return nav && nav->HasMesh() && nav->Raycast(from, to, hit);
    };
}

std::function<std::vector<Vec3>(Vec3 from, Vec3 to)> GroundPath(hf::Runtime& runtime) {
    return [&runtime](Vec3 from, Vec3 to) {
        auto* nav = runtime.FindModule<hf::Navigation>();
        return nav && nav->HasMesh() ? nav->FindPath(from, to) : std::vector<Vec3>{};
    };
}

bool LobbySequenceRuns(hf::Runtime& runtime) {
    bool runs = false;
    std::function<void(hf::SceneObject&)> walk = [&](hf::SceneObject& o) {
        for (auto& c : o.Components())
            if (c->TypeName() == "LobbyStartupInfoControl" && c->RunningRoutineCount() > 0) runs = true;
        for (auto& child : o.Children()) walk(*child);
    };
    for (auto& root : runtime.Scenes().Active().Roots()) walk(*root);
    return runs;
}

hive::ILevelLoopService* WorldReader::LevelLoop() {
    hf::Container* app = _host.AppContainer();
    if (!app) return nullptr;
    const std::type_info* state = app->Resolve<hive::IStateMachine<hive::IGameState>>().ActiveStateType();
    if (!state || *state != typeid(hive::GameLoopState)) return nullptr;
    if (!_loop) {
        // Made by the game when its level starts; the bot never makes it first.
        auto made = app->CreationOrder();
        if (std::find(made.begin(), made.end(), "LevelLoopService") == made.end()) return nullptr;
        _loop = &app->Resolve<hive::ILevelLoopService>();
    }
    return _loop;
}

Sight WorldReader::Read() {
    Sight sight;
    if (hf::Container* app = _host.AppContainer()) {
        const std::type_info* level =
            app->Resolve<hive::IStateMachine<hive::ILevelState>>().ActiveStateType();
        sight.levelWon = level && *level == typeid(hive::VictoryLevelState);
    }
    if (hive::ILevelLoopService* loop = LevelLoop()) {
        try {
            ReadLevel(*loop, sight);
        } catch (const hf::InvalidOperationError&) {
            // No level has started on the loop yet.
            sight = Sight{};
        }
    }
    ReadScreen(sight);
    return sight;
}

void WorldReader::ReadLevel(hive::ILevelLoopService& loop, Sight& sight) {
    auto& tasks = loop.TasksProcessor();
    sight.kills = loop.LevelStatsController().TotalEnemyKilled();
    sight.levelUps = loop.ExperienceController().CurrentExperienceLevel();
    sight.experience = loop.ExperienceController().CurrentExperienceAmount();
    sight.taskIndex = tasks.CurrentTaskIndex();
    sight.completedPercent = tasks.CompletedPercent();
    if (hive::LevelTask* task = tasks.CurrentLevelTask()) {
        sight.taskProgress = task->Progress();
        sight.taskActive = task->IsActive();
    }
    auto* landing = dynamic_cast<hive::SpawnPlayerLevelTask*>(tasks.CurrentLevelTask());
    sight.landing = landing && landing->IsActive() && !landing->IsMoveHintShown();
    sight.cutScene = tasks.IsCutSceneActive() || sight.landing;
    if (hive::SpawnPlayerScenarioObject* capsule = landing ? landing->SpawnObject() : nullptr)
        if (hf::SceneObject* lift = capsule->LiftTransform.TryGet())
            sight.capsuleHeight = lift->Position().y - capsule->Object().Position().y;
    if (hf::SceneObject* target = tasks.Target()) sight.target = target->Position();
    // A perk is named by its chain and its level in it: "Damage 2".
    for (const hive::PerkStaticData* perk : loop.LevelPerkService().Container().CollectedPerks()) {
        if (!perk) continue;
        const hive::PerkChainStaticData& chain = loop.StaticData().ForPerkChain(perk->ChainTypeID);
        sight.perks.push_back(chain.Name + " " + std::to_string(chain.GetLevel(perk)));
    }
    sight.inLevel = true;

    if (hive::Player* player = loop.PlayerService().Player()) {
        sight.hasPlayer = true;
        sight.player = player->Object().Position();
        sight.health = player->Health().Value();
        sight.maxHealth = player->Health().MaxValue();
    }
    for (auto& ref : loop.EnemyService().EnemyStorage().Enemies()) {
        hive::Enemy* enemy = ref.TryGet();
        if (!enemy || !enemy->Object().ActiveInHierarchy() || !enemy->Health().IsAlive()) continue;
        sight.enemies.push_back(enemy->Object().Position());
    }
    for (auto& ref : loop.PickableStorage().Pickables()) {
        hive::PickableItem* item = ref.TryGet();
        if (item && item->Object().ActiveInHierarchy()) sight.pickables.push_back(item->Object().Position());
    }
    ReadObjective(loop, sight);
    if (hf::Camera* camera = hf::Camera::Main(_runtime)) {
        Vec3 f = camera->Object().Forward();
        if (std::fabs(f.x) + std::fabs(f.z) > 1e-4f) sight.cameraYaw = std::atan2(f.x, f.z) * hf::Rad2Deg;
    }
}

namespace {

/// The radius of the trigger sphere that a capture item or a zone watches, as its ring on the ground shows.
float WatchedRadius(const hf::SceneObject& owner) {
    for (auto* trigger : owner.GetComponentsInChildren<hive::TriggerObserver>(true))
        if (auto* sphere = trigger->Object().GetComponent<hf::SphereCollider>())
            return sphere->Radius() * trigger->Object().LossyScale().x;
    return 1.5f;
}

}  // namespace

void WorldReader::ReadObjective(hive::ILevelLoopService& loop, Sight& sight) {
    hive::LevelTask* task = loop.TasksProcessor().CurrentLevelTask();
    if (!task || !task->IsActive()) return;
    if (auto* capture = dynamic_cast<hive::CaptureItemTask*>(task)) {
        if (hive::ItemForCapture* item = capture->Item(); item && !item->IsCompleted()) {
            sight.holdAt = item->Object().Position();
            sight.holdRadius = WatchedRadius(item->Object());
        }
    } else if (auto* zone = dynamic_cast<hive::ZoneControlTask*>(task)) {
        if (hive::ZoneControlObject* object = zone->Zone(); object && object->IsAlive()) {
            sight.holdAt = object->Object().Position();
            sight.holdRadius = WatchedRadius(object->Object());
        }
    } else if (auto* hiveTask = dynamic_cast<hive::DestroyEnemyHiveTask*>(task)) {
        hive::EnemyHive* hive = hiveTask->EnemyHive();
        hive::Player* player = loop.PlayerService().Player();
        if (!hive || !hive->IsAlive() || !player) return;
        // With dynamite in the bag, into the hive; else to the dynamite on the ground; else after its
        // carrier.
        if (player->PickableBag().HasItem(hive::PickableItemTypeID::Dynamite)) {
            sight.goTo = hive->Object().Position();
            return;
        }
        for (auto& ref : loop.PickableStorage().Pickables()) {
            hive::PickableItem* item = ref.TryGet();
            if (item && item->TypeID() == hive::PickableItemTypeID::Dynamite &&
                item->Object().ActiveInHierarchy()) {
                sight.goTo = item->Object().Position();
                return;
            }
        }
        for (auto& ref : loop.EnemyService().EnemyStorage().Enemies()) {
            hive::Enemy* enemy = ref.TryGet();
            if (enemy && enemy->Health().IsAlive() && enemy->PickableBag() &&
                enemy->PickableBag()->HasItem(hive::PickableItemTypeID::Dynamite)) {
                sight.goTo = enemy->Object().Position();
                sight.goToIsEnemy = true;
                return;
            }
        }
    } else if (auto* boss = dynamic_cast<hive::KillBossTask*>(task)) {
        if (hive::Enemy* enemy = boss->Boss(); enemy && !enemy->IsDestroyed() && enemy->Health().IsAlive()) {
            sight.goTo = enemy->Object().Position();
            sight.goToIsEnemy = true;
        }
    }
}

void WorldReader::ReadScreen(Sight& sight) {
    auto* ui = _runtime.FindModule<hf::UiModule>();
    if (!ui) return;
    const hf::SceneObject* perkWindow = nullptr;
    const hf::SceneObject* loseWindow = nullptr;
    const hf::SceneObject* pauseWindow = nullptr;
    const hf::SceneObject* exitWindow = nullptr;
    hf::Button* pauseButton = nullptr;
    hive::FloatingJoystick* stick = nullptr;
    for (hf::Scene* scene : {&_runtime.Scenes().Active(), &_runtime.Scenes().Persistent()})
        for (auto& root : scene->Roots())
            ForEachActive(*root, [&](hf::SceneObject& o) {
                // One look at each component: this walk runs over the whole screen every frame.
                for (auto& c : o.Components()) {
                    if (!Live(*c)) continue;
                    std::string_view type = c->TypeName();
                    if (type == "PerkCollectWindow")
                        perkWindow = &o;
                    else if (type == "LoseWindow")
                        loseWindow = &o;
                    else if (type == "VictoryWindow")
                        sight.victoryWindow = true;
                    else if (type == "MoveTutorial")
                        sight.moveHint = true;
                    else if (type == "PauseWindow")
                        pauseWindow = &o;
                    else if (type == "ExitGameWindow")
                        exitWindow = &o;
                }
                if (o.Name() == "PauseButton" && !pauseButton) pauseButton = ButtonOf(o);
                if (auto* s = o.GetComponent<hive::FloatingJoystick>(); s && s->IsActiveAndEnabled())
                    stick = s;
            });
    if (stick) {
        if (auto* zone = stick->Object().GetComponent<hf::RectTransform>()) {
            sight.stickZone = RectOf(*zone);
            // Low in the middle of the zone, where a thumb rests, clear of the edges so that a full
            // deflection stays on the screen; higher up when a control lies over that spot.
            if (sight.stickZone) {
                Vec2 size = sight.stickZone->Size();
                for (float height : {std::min(size.y * 0.3f, 520.f), size.y * 0.5f, size.y * 0.7f}) {
                    Vec2 p = sight.stickZone->min + Vec2(size.x * 0.5f, height);
                    hf::SceneObject* hit = ui->Raycast(p);
                    if (hit && (hit == &stick->Object() || hit->IsDescendantOf(stick->Object()))) {
                        sight.stickAnchor = p;
                        break;
                    }
                }
            }
        }
        if (hf::RectTransform* bg = stick->Background())
            sight.stickRadius = bg->Size().x * 0.5f * stick->Object().LossyScale().x;
        sight.stickHeld = stick->IsHeld();
    }
    if (perkWindow) {
        sight.perkWindow = true;
        ForEachActive(*perkWindow, [&](hf::SceneObject& o) {
            bool perk = FindByTypeName(o, "PerkButton") != nullptr;
            if (!perk && !FindByTypeName(o, "CurrencyForChooseButton")) return;
            if (hf::Button* button = ButtonOf(o))
                if (auto point = TapPoint(*ui, *button)) sight.perkChoices.push_back({*point, perk});
        });
    }
    if (pauseButton) sight.pauseButton = TapPoint(*ui, *pauseButton);
    if (pauseWindow) {
        sight.pauseWindow = true;
        for (hf::Button* button : pauseWindow->GetComponentsInChildren<hf::Button>())
            if (button->Object().Name() == "RestartButton") sight.restartButton = TapPoint(*ui, *button);
    }
    // The restart asks to be confirmed; the confirmation lies over the pause window.
    if (exitWindow) {
        sight.pauseWindow = true;
        sight.restartButton.reset();
        for (hf::Button* button : exitWindow->GetComponentsInChildren<hf::Button>())
            if (button->Object().Name() == "ConfirmButton") sight.restartButton = TapPoint(*ui, *button);
    }
    if (loseWindow) {
        sight.loseWindow = true;
        // The continue button is the one bound to the window's continue action; a button named for it
        // serves when the binding is made in code.
        std::vector<hf::Button*> buttons = loseWindow->GetComponentsInChildren<hf::Button>();
        hf::Button* continueButton = nullptr;
        for (hf::Button* button : buttons)
            for (auto& binding : button->ClickBindings())
                if (binding.ActionName() == "Continue" && !continueButton) continueButton = button;
        for (hf::Button* button : buttons)
            if (!continueButton && NamedContinue(button->Object())) continueButton = button;
        if (continueButton) sight.continueButton = TapPoint(*ui, *continueButton);
    }
}

}  // namespace playtest
