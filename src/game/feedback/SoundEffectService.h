/*
 * Declares the sound interface and the component behind it. The named effects such as Click or
 * Victory are thin calls to TryPlaySound without priority, so they are skipped when the pool is
 * full; a caller that needs priority or a clip of its own calls TryPlaySound directly. Constructor
 * has to supply the profile services and fill the pool before a sound can play.
 */
#pragma once
// Short sound effects from a fixed pool of sources, behind the player's sound switch.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/data/SoundPreset.h"

namespace hive {

class IPersistenceProgressService;
class ISaveLoadService;

class ISoundEffectService {
public:
    virtual ~ISoundEffectService() = default;
    // The hive:: prefix is needed because the method has the same name as its return type and
    // hides it inside the class.
    virtual const hive::GameSoundsCollection& GameSoundsCollection() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsCoinsLoopPlayed() const = 0;
    virtual void EnableSound() = 0;
    virtual void DisableSound() = 0;
    virtual void Click() = 0;
    virtual void CoinsLoop(bool enable) = 0;
    virtual void Victory() = 0;
    virtual void Heal() = 0;
    virtual void Wrong() = 0;
    virtual void Lose() = 0;
    virtual void Purchase() = 0;
    virtual void LevelUP() = 0;
    virtual void Upgrade() = 0;
    virtual void Coins() = 0;
    // May return null, so check the result: without priority there is no source to give while the
    // whole pool is playing.
    virtual hf::AudioSource* GetSource(bool priority) = 0;
    virtual void TryPlaySound(const hf::AssetRef<hf::AudioClip>& clip, bool priority) = 0;
    virtual void TryPlaySound(const SoundPreset* preset, bool priority) = 0;
    virtual void Whoosh() = 0;
};

class SoundEffectService : public hf::Component, public ISoundEffectService {
public:
    // The most TryPlaySound effects that can sound at once; the coin loop has its own source on
    // top.
    static constexpr int PoolSize = 15;

    void Describe(hf::Fields& f) override;
    void Constructor(IPersistenceProgressService& progressService, ISaveLoadService& saveLoadService);
    void OnCreated() override;

    const hive::GameSoundsCollection& GameSoundsCollection() const override { return _gameSounds; }
    bool IsEnabled() const override;
    bool IsCoinsLoopPlayed() const override;
    void EnableSound() override;
    void DisableSound() override;
    void Click() override { TryPlaySound(_click, false); }
    void CoinsLoop(bool enable) override;
    void Victory() override { TryPlaySound(_victory, false); }
    void Heal() override { TryPlaySound(_heal, false); }
    void Wrong() override { TryPlaySound(_wrong, false); }
    void Lose() override { TryPlaySound(_lose, false); }
    void Purchase() override { TryPlaySound(_buy, false); }
    void LevelUP() override { TryPlaySound(_levelUp, false); }
    void Upgrade() override { TryPlaySound(_upgrade, false); }
    // Passing the address picks the preset overload, so coins vary within the preset's volume and
    // pitch limits.
    void Coins() override { TryPlaySound(&_coins, false); }
    hf::AudioSource* GetSource(bool priority) override;
    void TryPlaySound(const hf::AssetRef<hf::AudioClip>& clip, bool priority) override;
    void TryPlaySound(const SoundPreset* preset, bool priority) override;
    void Whoosh() override { TryPlaySound(_woosh, false); }

private:
    bool CanPlay() const;
    void SetEnabled(bool enabled);

    hf::AssetRef<hf::AudioClip> _woosh, _click, _victory, _lose, _buy, _levelUp, _upgrade, _heal, _wrong,
        _loopCoins;
    SoundPreset _coins;
    hive::GameSoundsCollection _gameSounds;
    IPersistenceProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    // Components added to this service's own object, in the order of adding; index 0 is the one a
    // priority request takes over.
    std::vector<hf::AudioSource*> _audioSources;
    hf::AudioSource* _loopSource = nullptr;
};

}  // namespace hive
