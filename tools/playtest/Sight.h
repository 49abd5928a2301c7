#pragma once
// What the bot knows of the game in one frame: what a player sees on the screen and in the world.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace playtest {

/// A rectangle on the game's screen, in screen units (2360 high, origin bottom left).
struct ScreenRect {
    hf::Vec2 min{0};
    hf::Vec2 max{0};
    hf::Vec2 Centre() const { return (min + max) * 0.5f; }
    hf::Vec2 Size() const { return max - min; }
};

/// A control that a finger can take now, and where.
struct Tappable {
    hf::Vec2 point{0};
    /// A perk card rather than a currency card.
    bool isPerk = false;
};

struct Sight {
    /// A level is loaded and its loop runs (the player may still be missing).
    bool inLevel = false;
    bool hasPlayer = false;
    hf::Vec3 player{0};
    int health = 0;
    int maxHealth = 0;
    /// Living enemies, in the order of the registry.
    std::vector<hf::Vec3> enemies;
    std::vector<hf::Vec3> pickables;
    /// Where the current task points, when it points somewhere.
    std::optional<hf::Vec3> target;
    /// A place the current objective wants the player to stand in (a capture radius, a zone), and how
    /// far from its centre still counts.
    std::optional<hf::Vec3> holdAt;
    float holdRadius = 0;
    /// Where the current objective wants the player to go next: a hive to carry dynamite into, dynamite
    /// on the ground, the enemy that carries it, a boss.
    std::optional<hf::Vec3> goTo;
    /// `goTo` is an enemy to fight rather than a place to reach.
    bool goToIsEnemy = false;
    /// Degrees of the camera's turn about the vertical: the stick's "up" runs along it.
    float cameraYaw = 0;

    // Progress, for the report and the stall watch.
    int kills = 0;
    int levelUps = 0;
    int experience = 0;
    int taskIndex = 0;
    /// The current task has started (it is not waiting out its start delay).
    bool taskActive = false;
    float taskProgress = 0;
    float completedPercent = 0;
    std::vector<std::string> perks;

    // The screen.
    /// The stick's touch zone and the radius of its travel, when the display shows one.
    std::optional<ScreenRect> stickZone;
    /// Where a thumb put down takes the stick.
    std::optional<hf::Vec2> stickAnchor;
    float stickRadius = 0;
    /// The stick feels a finger.
    bool stickHeld = false;
    bool perkWindow = false;
    std::vector<Tappable> perkChoices;
    bool loseWindow = false;
    std::optional<hf::Vec2> continueButton;
    bool victoryWindow = false;
    /// The display's pause button, and the pause window's restart button while that window shows.
    std::optional<hf::Vec2> pauseButton;
    bool pauseWindow = false;
    std::optional<hf::Vec2> restartButton;
    /// The level has been won: its machine has entered the victory.
    bool levelWon = false;
    /// A cut scene, the final scene or the landing holds the camera: the stick does nothing.
    bool cutScene = false;
    /// The landing holds the camera: the capsule waits, falls and opens.
    bool landing = false;
    /// How high over its landing spot the capsule is, while the landing task has one.
    std::optional<float> capsuleHeight;
    /// The move hint waits for the first push of the stick.
    bool moveHint = false;
};

}  // namespace playtest
