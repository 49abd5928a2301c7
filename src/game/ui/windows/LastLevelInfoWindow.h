#pragma once
// The lobby window that sends the last level's reward flying into the coin and gem counters.
#include <optional>

#include "game/level/loop/LastLevelRecord.h"
#include "game/ui/windows/Window.h"

namespace hf {
class Animator;
}

namespace hive {

class IWalletService;
class LastLevelRewardParticleGenerator;
class LobbyCurrencyViewer;
class LobbyWalletViewer;

/// The counters first fall back to the balance before the reward, then count up to it as the icons land;
/// the window hides itself once they have.
class LastLevelInfoWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IWalletService& walletService);

    void Init(const LastLevelRecord& lastLevelRecord, LobbyWalletViewer& walletViewer);
    /// The reward animation runs.
    bool IsActive() const { return _work.IsRunning(); }
    LobbyCurrencyViewer& CoinsViewer() const;
    LobbyCurrencyViewer& GemsViewer() const;

private:
    hf::Routine Work();

    hf::Ref<hf::Animator> _animator;
    hf::Ref<LastLevelRewardParticleGenerator> _coinsGenerator;
    hf::Ref<LastLevelRewardParticleGenerator> _gemsGenerator;
    std::optional<LastLevelRecord> _lastLevelRecord;
    hf::Ref<LobbyWalletViewer> _walletViewer;
    hf::RoutineHandle _work;
    IWalletService* _walletService = nullptr;
};

}  // namespace hive
