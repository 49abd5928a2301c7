/*
 * Turns the level's wave data into a series of enemy groups. Activating a wave draws its first
 * group and sets the time it is due; each update then advances the clock and hands a due group to
 * the enemy service, cut to the free slots, before the next one is drawn. The wave and group
 * pointers point into the level data, which must outlive the spawner.
 */
#include "game/level/spawning/EnemySpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/data/LevelStaticData.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/spawning/IEnemyService.h"

namespace hive {

EnemySpawner::EnemySpawner(IEnemyService& enemyService, const LevelStaticData& levelStaticData,
                           const hf::Time& time)
    : _enemyService(enemyService), _levelStaticData(levelStaticData), _clock(time) {
    _enemyService.SetEnemiesPower(_levelStaticData.EnemiesConfiguration.EnemiesPower);
}

void EnemySpawner::TryActivateWave(WaveTypeID waveTypeID) {
    // The wave that runs keeps its timers.
    if (_currentWavePreset && _currentWavePreset->WaveTypeID == waveTypeID) return;
    // Cleared before the search, so an unknown type leaves the spawner idle when the error is
    // thrown.
    _currentWavePreset = nullptr;
    if (waveTypeID == WaveTypeID::Disabled) return;
    for (auto& wave : _levelStaticData.EnemiesConfiguration.EnemyWavePresets) {
        if (wave.WaveTypeID == waveTypeID) {
            _currentWavePreset = &wave;
            break;
        }
    }
    if (!_currentWavePreset)
        throw hf::ArgumentError("No wave (" + hf::EnumName(waveTypeID) + ") in " +
                                _levelStaticData.SceneName);
    SelectNextPreset();
}

int EnemySpawner::FreeEnemySlotsCount() const {
    if (!_currentWavePreset) return 0;
    return std::max(_currentWavePreset->MaxEnemiesOnScene - _enemyService.EnemyStorage().EnemiesCount(), 0);
}

void EnemySpawner::Update() {
    if (!_currentWavePreset) return;
    _time += _clock.deltaTime;
    // Too few live enemies make the group due at once: at time 4 with target 10 the clock jumps to
    // 10, and the next cooldown counts from there.
    if (_enemyService.EnemyStorage().EnemiesCount() < _currentWavePreset->MinEnemiesOnScene)
        _time = _targetTime;
    else if (_time < _targetTime)
        return;
    Spawn();
}

void EnemySpawner::Spawn() {
    // Without a free slot the due group is kept and tried again on the next update.
    if (FreeEnemySlotsCount() == 0) return;
    for (auto& config : _nextSpawnPreset->Enemies) {
        // Counted anew for each entry, since enemies just created take up slots: with 3 free,
        // entries of 2 and 4 yield 2 and 1.
        int free = FreeEnemySlotsCount();
        if (free == 0) break;
        EnemySpawnConfig limited = config;
        limited.Amount = std::min(config.Amount, free);
        _enemyService.CreateEnemies(std::vector<EnemySpawnConfig>{limited});
    }
    SelectNextPreset();
}

void EnemySpawner::SelectNextPreset() {
    if (!_currentWavePreset) throw hf::ArgumentError("_currentWavePreset is NULL");
    int sum = 0;
    for (auto& preset : _currentWavePreset->Presets) sum += preset.Probability;
    int random = hf::Random::Gameplay().Range(0, sum);
    int current = 0;
    for (auto& preset : _currentWavePreset->Presets) {
        // Each weight owns a half-open interval: with weights 20, 30 and 50, a draw of 45 falls in
        // [20, 50) and picks the second preset.
        if (random >= current && random < current + preset.Probability) {
            _nextSpawnPreset = &preset;
            // The cooldown is the wait before this group, not after it.
            _targetTime = _time + preset.Cooldown;
            return;
        }
        current += preset.Probability;
    }
    throw hf::ArgumentError("ERROR: Cant find correct enemy preset; maxRange = " + std::to_string(sum) +
                            "; random = " + std::to_string(random) +
                            "; current = " + std::to_string(current));
}

}  // namespace hive
