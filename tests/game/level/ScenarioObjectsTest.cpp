/*
 * Checks how the scenario pieces react to activation and to characters in their triggers. The
 * fixture makes each piece from its template, and the tests call Activate, OnTriggerEnter and
 * OnTriggerExit directly instead of moving bodies, then step frames and read back flags, child
 * objects, animator states and particles. Settings are changed through Describe, which gives out
 * fields by name with untyped pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/characters/CharacterDeathControl.h"
#include "game/level/objects/Door.h"
#include "game/level/objects/ExtractionShuttle.h"
#include "game/level/objects/GoIndicator.h"
#include "game/level/objects/ShattleZone.h"
#include "game/level/objects/Tower.h"
#include "game/level/objects/ZoneFogOfWar.h"
#include "game/level/player/Player.h"

namespace hive::test {
namespace {

/// The scenario pieces made from their real templates, with real players walking into their triggers.
class ScenarioObjectsTest : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        BindPlayerServices();
    }
    // `path` is taken below Prefabs/Scenario/, and the made object must carry a T, since the
    // pointer is dereferenced directly. A second call with the same path makes a second,
    // independent piece.
    template <class T>
    T& Piece(const std::string& path) {
        return *Make("Prefabs/Scenario/" + path).GetComponent<T>();
    }
    /// A living character far from every trigger; tests hand its body to the triggers.
    Player& Walker() {
        Player& player = _factory->CreatePlayer({40, 0, 40}, hf::Quat(1, 0, 0, 0), _area.Objects().Root());
        player.Init();
        player.Health().Init(100);
        return player;
    }
    // Triggers are handed a collider, not a character. The character himself stays where he was
    // made, so only these direct calls tell a piece that he came or went.
    static hf::Collider& Body(Character& character) {
        return *character.Object().GetComponent<hf::Collider>();
    }
    static bool Shown(const hf::SceneObject& object, const char* child) {
        return object.Find(child)->ActiveSelf();
    }
    static std::string State(const hf::Animator& animator) { return animator.GetCurrentStateInfo(0).name; }
    // Adding 0.5 before the cast rounds to the nearest frame: 1.1 s gives 66 frames even if the
    // product falls a hair short.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
};

// How each activation action changes the flag and the object, with the tower's lamp showing the flag.
TEST_F(ScenarioObjectsTest, TheActivationActionDecidesWhatActivatingDoes) {
    // `active` is the flag expected after Activate, `objectOn` the object's own switch.
    struct Case {
        ActivationAction action;
        bool active, objectOn;
    };
    for (Case c : {Case{ActivationAction::JustActivate, true, true},
                   Case{ActivationAction::ActivateScriptAndObject, true, true},
                   Case{ActivationAction::DeactivateObject, false, false}}) {
        auto& tower = Piece<Tower>("Tower");
        hf::Fields fields;
        // The described values point into the tower itself, so writing through one changes the
        // tower. The cast has to name the field's real type.
        tower.Describe(fields);
        *static_cast<ActivationAction*>(fields.Find("_activationAction")->value) = c.action;
        auto* lamp = tower.Object().Find("Lamp")->GetComponent<hf::MeshRenderer>();
        // The material before activation stands for the unlit lamp, so no material has to be
        // named.
        auto off = lamp->SharedMaterial();
        // This action must switch the object on, so it starts off; otherwise the check would hold
        // without Activate doing anything.
        if (c.action == ActivationAction::ActivateScriptAndObject) tower.Object().SetActive(false);
        tower.Activate();
        EXPECT_EQ(tower.IsActive, c.active) << static_cast<int>(c.action);
        EXPECT_EQ(tower.Object().ActiveSelf(), c.objectOn) << static_cast<int>(c.action);
        EXPECT_EQ(lamp->SharedMaterial() != off, c.active)
            << "the lamp follows the flag: " << static_cast<int>(c.action);
        tower.DeActivate();
        EXPECT_FALSE(tower.IsActive);
        EXPECT_EQ(lamp->SharedMaterial(), off);
    }
    // An unknown action must throw. The field is written as an int, so a number outside the cases
    // above can be put in.
    auto& tower = Piece<Tower>("Tower");
    hf::Fields fields;
    tower.Describe(fields);
    *static_cast<int*>(fields.Find("_activationAction")->value) = 7;
    EXPECT_THROW(tower.Activate(), hf::ArgumentOutOfRangeError);
}

// The lock info shows only while someone is in the trigger, and a full second there does not open
// the door.
TEST_F(ScenarioObjectsTest, ALockedDoorShowsItsLockAndStaysShut) {
    auto& door = Piece<Door>("Door");
    Player& walker = Walker();
    EXPECT_TRUE(door.IsLocked());
    EXPECT_TRUE(Shown(door.Object(), "Locked"));
    EXPECT_FALSE(Shown(door.Object(), "Unlocked"));
    EXPECT_FALSE(Shown(door.Object(), "LockInfo"));
    door.OnTriggerEnter(Body(walker));
    EXPECT_TRUE(Shown(door.Object(), "LockInfo"));
    Seconds(1);
    EXPECT_FALSE(door.IsOpened());
    door.OnTriggerExit(Body(walker));
    EXPECT_FALSE(Shown(door.Object(), "LockInfo"));
    EXPECT_FALSE(door.IsOpened());
}

// Someone already standing at the door when it unlocks counts as having walked in: it opens for him and
// stays open while he is there.
TEST_F(ScenarioObjectsTest, ADoorUnlockedWithSomeoneInItsTriggerOpensForHim) {
    auto& door = Piece<Door>("Door");
    Player& walker = Walker();
    door.OnTriggerEnter(Body(walker));
    door.Activate();
    EXPECT_FALSE(door.IsLocked());
    EXPECT_TRUE(door.IsOpened());
    EXPECT_FALSE(Shown(door.Object(), "LockInfo"));
    EXPECT_TRUE(Shown(door.Object(), "Unlocked"));
    EXPECT_FALSE(Shown(door.Object(), "Locked")) << "the wall across the gap goes with the red lamps";
    // An empty door closes after about a second, so being open after three shows that the visitor
    // holds it.
    Seconds(3);
    EXPECT_TRUE(door.IsOpened());
    door.OnTriggerExit(Body(walker));
    Seconds(0.5);
    EXPECT_FALSE(door.IsOpened());

    // One who came and went while it was locked is not waited for.
    auto& other = Piece<Door>("Door");
    Player& passer = Walker();
    other.OnTriggerEnter(Body(passer));
    other.OnTriggerExit(Body(passer));
    // Unlocking alone leaves this door shut; the next test sets _autoOpenAfterActivate to have it
    // open with nobody there.
    other.Activate();
    EXPECT_FALSE(other.IsOpened());
}

TEST_F(ScenarioObjectsTest, AnOpenedDoorClosesBehindTheLastLivingVisitor) {
    auto& door = Piece<Door>("Door");
    hf::Fields fields;
    // The flag has to be set before Activate, which opens the door at once when it is on.
    door.Describe(fields);
    *static_cast<bool*>(fields.Find("_autoOpenAfterActivate")->value) = true;
    door.Activate();
    EXPECT_TRUE(door.IsOpened()) << "it opens at once";
    Seconds(1.1);
    EXPECT_FALSE(door.IsOpened()) << "and closes a second later with nobody in it";

    Player& walker = Walker();
    Player& fallen = Walker();
    door.OnTriggerEnter(Body(walker));
    // The same body entering twice counts once, so one exit is enough to let him go.
    door.OnTriggerEnter(Body(walker));
    EXPECT_EQ(door.CharactersInTrigger(), 1u);
    EXPECT_TRUE(door.IsOpened());
    door.OnTriggerEnter(Body(fallen));
    Seconds(2);
    EXPECT_TRUE(door.IsOpened());
    door.OnTriggerExit(Body(walker));
    // No exit call comes for the fallen one. The door has to find out by itself, within 78 frames,
    // that he is dead, and drop him from its count.
    fallen.DeathControl().Kill();
    Seconds(1.3);
    EXPECT_FALSE(door.IsOpened()) << "a corpse in the doorway holds nothing";
    EXPECT_EQ(door.CharactersInTrigger(), 0u);
    EXPECT_EQ(State(*door.Object().GetComponent<hf::Animator>()), "Closed");
}

// Activate works as a toggle here, while the player's arrival can only put the marker out.
TEST_F(ScenarioObjectsTest, TheGoMarkerShowsUntilThePlayerReachesIt) {
    auto& marker = Piece<GoIndicator>("GoIndicator");
    auto& rings = *marker.Object().Find("Rings")->GetComponent<hf::ParticleSystem>();
    Player& player = Walker();
    EXPECT_FALSE(rings.IsPlaying());
    marker.OnTriggerEnter(Body(player));
    EXPECT_FALSE(marker.IsActive) << "an unlit marker is not switched on by walking over it";
    marker.Activate();
    EXPECT_TRUE(marker.IsActive);
    EXPECT_TRUE(rings.IsPlaying());
    marker.Activate();
    EXPECT_FALSE(marker.IsActive) << "a second activation puts it out";
    EXPECT_FALSE(rings.IsPlaying());
    marker.Activate();
    // The crate has a collider but no player. The marker was lit again just before, so a wrong
    // reaction would show.
    hf::SceneObject& stranger = Rt().CreateObject("Crate");
    auto& box = stranger.AddComponent<hf::BoxCollider>();
    marker.OnTriggerEnter(box);
    EXPECT_TRUE(marker.IsActive) << "only the player counts";
    marker.OnTriggerEnter(Body(player));
    EXPECT_FALSE(marker.IsActive);
    EXPECT_FALSE(rings.IsPlaying());
}

TEST_F(ScenarioObjectsTest, ClearedFogStopsRollingAndFadesAtDoubleSpeed) {
    auto& fog = Piece<ZoneFogOfWar>("FogOfWar");
    ASSERT_EQ(fog.ParticleSystems().size(), 3u);
    // Particles need time to appear, or there would be nothing left to fade.
    Seconds(1);
    // The second round shows that clearing twice is harmless: the speed is set to 2, not doubled
    // again to 4.
    for (int round = 0; round < 2; ++round) {
        fog.Activate();
        EXPECT_FALSE(fog.IsActive);
        for (const auto& ref : fog.ParticleSystems()) {
            EXPECT_FALSE(ref->IsPlaying());
            EXPECT_FLOAT_EQ(ref->SimulationSpeed(), 2.f);
        }
    }
    EXPECT_GT(fog.ParticleSystems()[0]->ParticleCount(), 0) << "what was there fades out";
    // At double speed these 5 seconds are 10 for the particles, and with nothing new emitted none
    // may remain.
    Seconds(5);
    for (const auto& ref : fog.ParticleSystems()) EXPECT_EQ(ref->ParticleCount(), 0);
}

TEST_F(ScenarioObjectsTest, ThePadOpensThenLetsGoOfItsColliderThenCloses) {
    auto& pad = Piece<ShattleZone>("ShuttleZone");
    auto& animator = *pad.Object().GetComponent<hf::Animator>();
    auto& collider = *pad.Object().GetComponent<hf::Collider>();
    // The first activation opens the pad, the second only turns the collider off, the third closes
    // the pad, and the fourth changes nothing but the count.
    const std::vector<std::string> states = {"Open", "Open", "Close", "Close"};
    const std::vector<bool> colliderOn = {true, false, false, false};
    for (size_t i = 0; i < states.size(); ++i) {
        pad.Activate();
        // The animator needs a frame to take up the new state before it is read.
        Step();
        EXPECT_EQ(State(animator), states[i]) << "activation " << i + 1;
        EXPECT_EQ(collider.Enabled(), colliderOn[i]) << "activation " << i + 1;
        EXPECT_EQ(pad.ActivateCounts(), static_cast<int>(i + 1));
    }
}

TEST_F(ScenarioObjectsTest, TheShuttleComesOnWhenCalledAndItsThrustersFollowItsClip) {
    auto& shuttle = Piece<ExtractionShuttle>("ExtractionShuttle");
    auto& thrusters = *shuttle.Object().Find("Body/Thrusters")->GetComponent<hf::ParticleSystem>();
    auto& dust = *shuttle.Object().Find("LandingDust")->GetComponent<hf::ParticleSystem>();
    // The shuttle starts switched off, so the checks below prove that Activate brings it on.
    shuttle.Object().SetActive(false);
    shuttle.SetSoundEffectService(_sounds);
    shuttle.Activate();
    EXPECT_TRUE(shuttle.Object().ActiveSelf());
    EXPECT_TRUE(shuttle.IsActive);
    EXPECT_FALSE(thrusters.IsPlaying());
    Seconds(2);
    EXPECT_TRUE(thrusters.IsPlaying()) << "the hover burns from 1.6 s";
    // This makes 5.2 s since Activate, past the end of the landing clip.
    Seconds(3.2);
    EXPECT_FALSE(thrusters.IsPlaying());
    EXPECT_GT(dust.ParticleCount(), 0) << "the touchdown raised its dust";
    EXPECT_FALSE(shuttle.IsActive) << "its clip's end finishes it";
    EXPECT_EQ(State(*shuttle.Object().GetComponent<hf::Animator>()), "Landed");
}

}  // namespace
}  // namespace hive::test
