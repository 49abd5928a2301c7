#include "Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace playtest {

using hf::Vec2;
using hf::Vec3;

namespace {

// Waits are in frames at 60 a second. Windows pop in over about 0.2 s: the bot looks before it taps, as a
// player does.
constexpr int SettleFrames = 36;
constexpr int RetapFrames = 90;
constexpr float DangerRadius = 4.5f;
constexpr float WoundedDangerRadius = 6.5f;
constexpr float WoundedShare = 0.35f;
// Inside the attack radius (about 6.5 m) with room to spare.
constexpr float EngageDistance = 6.f;
constexpr float TooCloseDistance = 3.5f;
constexpr float PickupReach = 14.f;
constexpr float PickupEnemyClearance = 2.f;
constexpr float TargetArrived = 1.5f;
// While healthy, the swarm only bends the way to a place the task needs (dynamite to take, a hive to
// enter); it no longer turns the bot back.
constexpr float PushThrough = 0.7f;
constexpr float WallLookAhead = 1.2f;
constexpr int WanderFrames = 120;
// The share of a capture radius or a zone that the bot keeps inside.
constexpr float HoldShare = 0.55f;
constexpr float StuckNear = 3.f;
constexpr int StuckFrames = 90;
constexpr int BackOffFrames = 75;
// A planned walk round a wall.
constexpr float CornerReached = 0.6f;
constexpr float ReplanMoved = 2.f;
constexpr int ReplanFrames = 30;

Vec2 Ground(Vec3 v) {
    return {v.x, v.z};
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * hf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Normalised(Vec2 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vec2(0);
}

}  // namespace

Vec2 StickForGround(Vec2 ground, float cameraYaw) {
    // The mover turns the stick by the camera's yaw: ground = (x cos + y sin, -x sin + y cos).
    float r = cameraYaw * hf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {ground.x * c - ground.y * s, ground.x * s + ground.y * c};
}

Bot::Bot(BotSettings settings, uint64_t seed, BlockedFn blocked, PathFn path)
    : _settings(settings), _random(seed), _blocked(std::move(blocked)), _path(std::move(path)) {}

int Bot::Frames(int at60) const {
    return std::max(1, static_cast<int>(std::lround(at60 * _settings.framesPerSecond / 60.0)));
}

Intent Bot::Decide(const Sight& sight) {
    bool window = sight.perkWindow || sight.loseWindow || sight.victoryWindow || sight.pauseWindow;
    _windowFrames = window ? _windowFrames + 1 : 0;
    ++_sinceTap;
    if (sight.loseWindow) _diedOnce = true;
    Intent intent;
    if (window) {
        intent.tap = ChooseWindowTap(sight);
        return intent;
    }
    _tappedWindow = false;
    if (!sight.inLevel || !sight.hasPlayer || !sight.stickAnchor) return intent;
    if (_restartTaps == 0 && _settings.restartAtTask >= 0 && sight.taskIndex == _settings.restartAtTask &&
        sight.taskActive && sight.pauseButton && _sinceTap >= Frames(RetapFrames)) {
        _sinceTap = 0;
        intent.tap = sight.pauseButton;
        return intent;
    }
    // A player sits through a cut scene with the thumb off the screen.
    if (sight.cutScene) return intent;
    // Standing still, the bot only answers the move hint, which waits for a push before the fight begins.
    Vec2 wish = _settings.standStill ? Vec2(0) : Steer(sight);
    // The move hint waits for a push; with nothing to run from or to, the bot steps toward the arena's
    // middle.
    if (sight.moveHint && glm::length(wish) < 0.05f)
        wish = Vec2(-sight.player.x, -sight.player.z) + Vec2(0, 1);
    intent.stick = glm::length(wish) < 0.05f ? Vec2(0) : StickForGround(Normalised(wish), sight.cameraYaw);
    return intent;
}

std::optional<Vec2> Bot::ChooseWindowTap(const Sight& sight) {
    if (_windowFrames < Frames(SettleFrames) || _sinceTap < Frames(RetapFrames)) return std::nullopt;
    if (sight.perkWindow && !sight.perkChoices.empty()) {
        std::vector<Vec2> perks, any;
        for (const Tappable& t : sight.perkChoices) {
            any.push_back(t.point);
            if (t.isPerk) perks.push_back(t.point);
        }
        const auto& pool = perks.empty() ? any : perks;
        _sinceTap = 0;
        return pool[static_cast<size_t>(_random.Range(0, static_cast<int>(pool.size())))];
    }
    if (sight.pauseWindow) {
        // Restart, then confirm it.
        if (_restartTaps >= 2 || _settings.restartAtTask < 0 || !sight.restartButton) return std::nullopt;
        ++_restartTaps;
        _sinceTap = 0;
        return sight.restartButton;
    }
    if (sight.loseWindow && sight.continueButton) {
        if (!_tappedWindow && _continues >= _settings.maxContinues) {
            _gaveUp = true;
            return std::nullopt;
        }
        if (!_tappedWindow) ++_continues;
        _tappedWindow = true;
        _sinceTap = 0;
        return sight.continueButton;
    }
    return std::nullopt;
}

Vec2 Bot::Steer(const Sight& sight) {
    Vec2 me = Ground(sight.player);
    Vec2 nearestEnemy(0);
    float enemyDistance = std::numeric_limits<float>::max();
    for (Vec3 e : sight.enemies) {
        float d = glm::distance(me, Ground(e));
        if (d < enemyDistance) enemyDistance = d, nearestEnemy = Ground(e);
    }
    bool hasEnemy = !sight.enemies.empty();

    if (_settings.careless && !_diedOnce) {
        if (hasEnemy) return AvoidWalls(sight.player, Normalised(nearestEnemy - me));
    } else {
        bool wounded = sight.maxHealth > 0 && sight.health < sight.maxHealth * WoundedShare;
        float danger = wounded ? WoundedDangerRadius : DangerRadius;
        Vec2 away(0);
        for (Vec3 e : sight.enemies) {
            Vec2 off = me - Ground(e);
            float d = glm::length(off);
            if (d >= danger) continue;
            float push = (danger - d) / danger;
            away += (d > 1e-3f ? off / d : Vec2(1, 0)) * push * push * 3.f;
        }

        Vec2 goal(0);
        // The nearest drop that no enemy guards.
        float best = PickupReach;
        for (Vec3 p : sight.pickables) {
            float d = glm::distance(me, Ground(p));
            float guard = std::numeric_limits<float>::max();
            for (Vec3 e : sight.enemies) guard = std::min(guard, glm::distance(Ground(p), Ground(e)));
            if (d < best && guard > PickupEnemyClearance) best = d, goal = Toward(sight.player, p);
        }
        if (glm::length(goal) == 0 && sight.target &&
            glm::distance(me, Ground(*sight.target)) > TargetArrived)
            goal = Toward(sight.player, *sight.target);
        // An objective to reach: a place to walk into, or an enemy to bring inside the gun's reach.
        if (sight.goTo) {
            Vec2 to = Ground(*sight.goTo);
            float d = glm::distance(me, to);
            float arrive = sight.goToIsEnemy ? EngageDistance - 1.f : 0.5f;
            // A place reached without effect (a hive that was entered before the dynamite came): walk out
            // and in again.
            _nearGoalFrames = !sight.goToIsEnemy && d < StuckNear ? _nearGoalFrames + 1 : 0;
            if (_nearGoalFrames > Frames(StuckFrames))
                _backOffFrames = Frames(BackOffFrames), _nearGoalFrames = 0;
            if (_backOffFrames > 0) {
                --_backOffFrames;
                return AvoidWalls(sight.player, Normalised(me - to) + away);
            }
            if (d > arrive) {
                goal = Toward(sight.player, *sight.goTo);
                if (!sight.goToIsEnemy && !wounded && glm::length(away) > PushThrough)
                    away = Normalised(away) * PushThrough;
            }
        }
        // A place to stand in: the bot keeps inside it and fights from there, dodging only within it.
        if (sight.holdAt) {
            Vec2 centre = Ground(*sight.holdAt);
            float d = glm::distance(me, centre);
            float keep = std::max(0.5f, sight.holdRadius * HoldShare);
            if (d > keep) return AvoidWalls(sight.player, Toward(sight.player, *sight.holdAt));
            Vec2 dodge = away * 0.3f;
            if (glm::length(dodge) > 0 && glm::distance(me + dodge, centre) < keep) return dodge;
            return Vec2(0);
        }
        if (glm::length(goal) == 0 && hasEnemy) {
            Vec2 toEnemy = Normalised(nearestEnemy - me);
            if (enemyDistance > EngageDistance) {
                goal = toEnemy * 0.8f;
            } else {
                // Circling keeps the gun on them while they chase.
                goal = Vec2(-toEnemy.y, toEnemy.x) * _orbitSign * 0.8f;
                if (enemyDistance < TooCloseDistance) goal -= toEnemy * 0.5f;
            }
        }
        if (glm::length(goal) > 0 || glm::length(away) > 0) return AvoidWalls(sight.player, goal + away);
    }
    // Nothing to do: walk about, so that the next wave finds the gun.
    if (--_wanderFrames <= 0 || glm::length(_wander) == 0) {
        _wanderFrames = Frames(WanderFrames);
        _wander = Rotate(Vec2(0, 1), _random.Range(0.f, 360.f));
    }
    _wander = AvoidWalls(sight.player, _wander);
    return _wander;
}

Vec2 Bot::Toward(Vec3 from, Vec3 to) {
    Vec2 straight = Normalised(Ground(to) - Ground(from));
    if (!_path || !_blocked || !_blocked(from, to)) {
        _corners.clear();
        return straight;
    }
    // A walk is planned again when the goal has moved or now and then, as a player looks up again.
    if (_corners.empty() || glm::distance(Ground(_cornersTo), Ground(to)) > ReplanMoved ||
        ++_cornersAge > ReplanFrames) {
        _corners = _path(from, to);
        _cornersTo = to;
        _cornersAge = 0;
    }
    for (Vec3 corner : _corners)
        if (glm::distance(Ground(corner), Ground(from)) > CornerReached)
            return Normalised(Ground(corner) - Ground(from));
    return straight;
}

Vec2 Bot::AvoidWalls(Vec3 from, Vec2 wish) {
    float strength = std::min(1.f, glm::length(wish));
    Vec2 dir = Normalised(wish);
    if (strength < 1e-3f || !_blocked) return wish;
    static constexpr float Turns[] = {0, 25, -25, 50, -50, 75, -75, 100, -100, 135, -135, 180};
    for (float turn : Turns) {
        Vec2 c = Rotate(dir, turn * _orbitSign);
        Vec3 to = from + Vec3(c.x, 0, c.y) * WallLookAhead;
        if (!_blocked(from, to)) {
            // Turned back by a wall: circle the other way from now on.
            if (std::fabs(turn) >= 100) _orbitSign = -_orbitSign;
            return c * strength;
        }
    }
    return wish;
}

}  // namespace playtest
