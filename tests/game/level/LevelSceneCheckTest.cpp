/*
 * Writes small level scenes to a temporary asset folder, runs the content check of the asset store
 * over them and compares the problems it reports. Both tests are tables of JSON fragments that a
 * shared helper assembles into a scene, a level and a level list. The first table varies acts,
 * spawn points and hives; the second varies waves, camera shots, shuttle calls and finish events.
 * An empty expected problem means that the scene must pass. Otherwise exactly one problem is
 * expected, so each broken scene may hold only a single fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/GameContent.h"
#include "game/level/area/AreaContext.h"
#include "game/level/scenario/LevelScenarioAct.h"
#include "support/RuntimeFixture.h"

namespace hive::test {
namespace {

class LevelSceneCheckTest : public hf::test::RuntimeTest {
protected:
    /// The problems that the content check finds in a level scene of the given acts and spawn points.
    /// `waves` are those of the one level that plays in the scene.
    std::vector<std::string> Check(const std::string& acts, const std::string& actRefs,
                                   const std::string& spawnRefs,
                                   const std::string& waves = R"("Default", "Goal1")") {
        hf::test::TempFolder folder;
        // An output stream does not create missing folders, and a failed open would go unnoticed
        // here, so the folders come first.
        std::filesystem::create_directories(folder.Path() / "Scenes");
        std::filesystem::create_directories(folder.Path() / "Prefabs");
        std::filesystem::create_directories(folder.Path() / "StaticData/Levels");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the store reads it. The other files are written in the same way.
        std::ofstream(folder.Path() / "StaticData/Levels/LevelsList.json")
            << R"({ "type": "LevelListStaticData", "LevelsList": ["StaticData/Levels/Test"] })";
        std::string presets;
        // Turns the comma-separated names into JSON objects. For the default argument the first
        // piece is "Default" with its quotes, up to the comma at index 9; the search from index 10
        // finds no further comma, so the second piece runs to the end. Its leading space is
        // harmless in JSON. An empty string gives an empty list of presets.
        for (size_t at = 0; at < waves.size();) {
            size_t end = waves.find(',', at);
            if (end == std::string::npos) end = waves.size();
            if (!presets.empty()) presets += ", ";
            presets += "{ \"WaveTypeID\": " + waves.substr(at, end - at) + " }";
            at = end + 1;
        }
        std::ofstream(folder.Path() / "StaticData/Levels/Test.json")
            << R"({ "type": "LevelStaticData", "SceneName": "Level", "LevelName": "Test",
                  "EnemiesConfiguration": { "EnemyWavePresets": [)" +
                   presets + "] } }";
        // The scene below takes its camera from this template, so the real one has to be present
        // in the folder.
        std::filesystem::copy(hf::test::SourceAssets() / "Prefabs/CameraRig.json", folder.Path() / "Prefabs");
        // The acts become children of "Scenario", while actRefs fills the list that names them; an
        // act has to appear in both to be played. An act therefore reaches the ship as
        // "../../Ship": up to Scenario, up to Level, then down. The ship starts inactive, and P0
        // is the one spawn point that spawnRefs can name.
        std::ofstream(folder.Path() / "Scenes/Level.json") << R"({ "type": "Scene", "objects": [{
            "name": "Level",
            "components": [{ "type": "AreaContextInstaller", "Camera": "Camera", "World": "World",
                             "Objects": "Objects", "LevelScenario": "Scenario", "SpawnPointsContainer": "Points" }],
            "children": [
              { "name": "Camera", "template": "Prefabs/CameraRig" },
              { "name": "World", "components": [{ "type": "AreaWorld" }] },
              { "name": "Objects", "components": [{ "type": "AreaObjects" }] },
              { "name": "Ship", "active": false, "components": [{ "type": "Animator" }, { "type": "ParticleSystem" },
                  { "type": "ExtractionShuttle", "_shuttleAnimator": ".", "_landingEffect": ".", "_prelandingEffect": "." }] },
              { "name": "Points", "components": [{ "type": "SpawnPointsContainer", "_playerSpawnPoint": "Start",
                                                  "_spawnPoints": [)" +
                                                                  spawnRefs + R"(] }],
                "children": [{ "name": "Start", "components": [{ "type": "PlayerSpawnPoint" }] },
                             { "name": "P0", "components": [{ "type": "SpawnPoint" }] }] },
              { "name": "Scenario", "components": [{ "type": "LevelScenarioContext", "ScenarioActs": [)" +
                                                                  actRefs + R"(] }],
                "children": [)" + acts + R"(] }]
        }]})";
        // A new store for each call, so nothing loaded for an earlier scene can answer for this
        // one.
        hf::AssetStore store(Rt(), folder.Path());
        RegisterGameContent(store);
        // Registered on top of the game content, so that a scene can hold a bare act that makes no
        // task. One case of the first test depends on it.
        store.Components().Register<LevelScenarioAct>();
        auto problems = store.CheckAll();
        // Called on the class and not on an object, so it concerns state that outlives this scene.
        // Check runs many times within one test, and each run should begin without the area of the
        // last. The problems are already collected at this point.
        AreaContext::Cleanup();
        return problems;
    }
};

TEST_F(LevelSceneCheckTest, RefusesScenesThatCouldNeverBeWonOrFilled) {
    // An act that makes a task and needs no further fields. It keeps the scenario valid in cases
    // whose fault lies elsewhere.
    const std::string eliminate =
        R"({ "name": "Kill", "components": [{ "type": "EliminateAllEnemiesAct" }] })";
    // The base act, which makes no task; it is listed behind a good act to show that the report
    // names the right position.
    const std::string plain = R"({ "name": "Plain", "components": [{ "type": "LevelScenarioAct" }] })";
    // A hive act over a bare hive: spawn records and reward landings as each case asks.
    auto hive = [](const std::string& records, const std::string& rewards, const std::string& targets) {
        // The three arguments are the insides of JSON arrays, so an empty string gives an empty
        // array. A "." refers to the object itself: the hive finds its observer, collider and
        // viewer on its own object, which leaves the records, rewards and landings as the only
        // things a case can get wrong.
        return R"({ "name": "BlowUp", "components": [{ "type": "DestroyEnemyHiveLevelAct", "EnemyHive": "Hive",
                    "SpawnConfig": { "SpawnConfigs": [)" +
               records + R"(] } }],
                  "children": [{ "name": "Hive", "components": [
                    { "type": "EnemyHive", "SpawnPoint": ".", "_triggerObserver": ".", "_pickableHpViewer": ".",
                      "_sphereCollider": ".", "_liveObject": ".", "_deadObject": ".",
                      "_pickableRewards": [)" +
               rewards + R"(], "_itemThrowTargets": [)" + targets + R"(] },
                    { "type": "TriggerObserver" }, { "type": "SphereCollider" },
                    { "type": "Text" }, { "type": "PickableHpViewer", "_counterText": "." }] }] })";
    };
    const std::string spiders = R"({ "EnemyTypeID": "SpiderWorker", "Amount": 2 })";
    const std::string coins = R"({ "TypeID": "Coin", "Count": 3 })";
    struct Case {
        const char* what;
        std::string acts, actRefs, spawnRefs, problem;
    };
    // Acts are counted from 0 in the reports, so "act 1" is the second entry of the list, and a
    // null entry counts too. The hive cases form a pair: landing targets may be missing as long as
    // there are no rewards, but rewards without a target are refused.
    const std::vector<Case> cases = {
        {"a sound scene", eliminate, "\"Kill\"", "\"P0\"", ""},
        {"no acts", "", "", "\"P0\"", "the scenario has no acts"},
        {"an act of no task kind", eliminate + "," + plain, "\"Kill\", \"Plain\"", "\"P0\"",
         "act 1 (LevelScenarioAct) makes no task"},
        {"an empty act entry", eliminate, "\"Kill\", null", "\"P0\"", "act 1 of the scenario is empty"},
        {"no spawn points", eliminate, "\"Kill\"", "", "No spawn points"},
        {"a sound hive", hive(spiders, coins, "\".\""), "\"BlowUp\"", "\"P0\"", ""},
        {"a hive without rewards needs no landings", hive(spiders, "", ""), "\"BlowUp\"", "\"P0\"", ""},
        {"a hive act without spawn records", hive("", "", ""), "\"BlowUp\"", "\"P0\"",
         "hive act \"BlowUp\" has no spawn records"},
        {"a hive with rewards and nowhere to land them", hive(spiders, coins, ""), "\"BlowUp\"", "\"P0\"",
         "hive act \"BlowUp\": hive \"Hive\" throws rewards but has no landing targets"},
    };
    for (const Case& c : cases) {
        // No waves are passed, so the level has the default pair, Default and Goal1, and the acts
        // used here raise no complaint about waves.
        auto problems = Check(c.acts, c.actRefs, c.spawnRefs);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        // More than one problem fails the case as well, so a check that also complains about
        // something unrelated is noticed. A failure here ends the whole test, and the cases after
        // it do not run.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        // The scene name and the problem must stand together in the report, but text around them
        // is allowed.
        EXPECT_NE(problems.front().find("Scenes/Level: " + c.problem), std::string::npos)
            << c.what << ": " << problems.front();
    }
}

// Each fault of an act is named with the scene and the act.
TEST_F(LevelSceneCheckTest, RefusesActsThatCouldNeverEndOrThatCallWhatIsNotThere) {
    // The name given here is what actRefs lists and what the reports print in brackets. The first
    // literal is wrapped in a std::string because a literal and a char pointer cannot be joined
    // with a plus.
    auto act = [](const char* name, const std::string& component) {
        return std::string(R"({ "name": ")") + name + R"(", "components": [)" + component + "] }";
    };
    // Sound only in a level that has the wave Default, which a kill task re-arms. The case with
    // nothing but Goal1 uses this same act to show it.
    const std::string kill = act("Kill", R"({ "type": "EliminateAllEnemiesAct", "NeedKillCount": 3 })");
    // A final act without a fault: one camera shot, and a shuttle that no other act activates.
    // Cases that add it break the rule through an earlier act or shot.
    const std::string finale = act("Final", R"({ "type": "FinalAct", "Shuttle": "../../Ship",
        "CameraAccentConfigs": [{ "Target": "../../Objects" }] })");
    // The waves take the place of the spawn points, which stay fixed at P0 for this table.
    struct Case {
        const char* what;
        std::string acts, actRefs, waves, problem;
    };
    // The shuttle of a final act may be called neither by an earlier act, nor by an earlier camera
    // shot, nor by the final act as it starts. Where two acts are involved, the report names the
    // caller first and the owner second, so act 0 calls the shuttle of act 1. In the case of the
    // shots only the opening one lacks a move time, and in the last case a valid event precedes
    // the refused one, so the whole list has to be read.
    const std::vector<Case> cases = {
        {"a kill task, a cut scene and the final scene",
         kill + "," + act("Show", R"({ "type": "CutSceneAct",
             "CameraAccentConfigs": [{ "Target": "../../Objects", "ActivateScenarioObjectsWhenCameraInTarget": [] }] })") +
             "," + finale,
         R"("Kill", "Show", "Final")", R"("Default")", ""},
        {"a cut scene without shots", kill + "," + act("Show", R"({ "type": "CutSceneAct" })"),
         R"("Kill", "Show")", R"("Default")", "act 1 (Show) is a cut scene without shots"},
        {"a first shot that is reached at once", act("Show", R"({ "type": "CutSceneAct",
             "CameraAccentConfigs": [{ "MoveToTargetTime": 0 }, { "MoveToTargetTime": 1 }] })"),
         R"("Show")", R"("Default")", "act 0 (Show) opens on a shot without a move time"},
        {"a wave the level lacks",
         act("Kill", R"({ "type": "EliminateAllEnemiesAct", "EnemySpawnerWavePresetTypeID": "Goal3" })"),
         R"("Kill")", R"("Default", "Goal1")",
         "act 0 (Kill) starts the wave Goal3, which level \"Test\" lacks"},
        {"no default wave for a kill task to re-arm", kill, R"("Kill")", R"("Goal1")",
         "act 0 (Kill) re-arms the wave Default, which level \"Test\" lacks"},
        {"the shuttle called by an earlier act",
         act("Kill",
             R"({ "type": "EliminateAllEnemiesAct", "ObjectsToActivateOnComplete": ["../../Ship"] })") +
             "," + finale,
         R"("Kill", "Final")", R"("Default")",
         "act 0 (Kill) calls the shuttle of act 1 (Final) before the final scene"},
        {"the shuttle called by an earlier shot",
         act("Show", R"({ "type": "CutSceneAct", "CameraAccentConfigs": [{ "Target": "../../Objects",
             "ActivateScenarioObjectsWhenCameraInTarget": ["../../Ship"] }] })") +
             "," + finale,
         R"("Show", "Final")", R"("Default")",
         "act 0 (Show) calls the shuttle of act 1 (Final) before the final scene"},
        {"the shuttle called as the final scene starts",
         act("Final",
             R"({ "type": "FinalAct", "Shuttle": "../../Ship", "ObjectsToActivateOnStart": ["../../Ship"],
             "CameraAccentConfigs": [{ "Target": "../../Objects" }] })"),
         R"("Final")", R"("Default")", "act 0 (Final) calls its shuttle as it starts"},
        {"a finish event of no kind",
         act("Kill",
             R"({ "type": "EliminateAllEnemiesAct", "FinishTaskEvents": ["CollectAllExperience", "Nothing"] })"),
         R"("Kill")", R"("Default")", "act 0 (Kill) finishes with the event Nothing"},
    };
    for (const Case& c : cases) {
        auto problems = Check(c.acts, c.actRefs, "\"P0\"", c.waves);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        // On a mismatch the message prints the last problem, which is the surplus one when a scene
        // reports two, or "none" when the fault went unreported.
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << (problems.empty() ? "none" : problems.back());
        EXPECT_NE(problems.front().find("Scenes/Level: " + c.problem), std::string::npos)
            << c.what << ": " << problems.front();
    }
}

}  // namespace
}  // namespace hive::test
