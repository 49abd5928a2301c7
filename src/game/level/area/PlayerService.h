#pragma once
// Holds the current player of the level.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace hive {

class IInputService;
class Player;

class IPlayerService {
public:
    virtual ~IPlayerService() = default;
    /// The last player set, or null (also once its object is gone).
    virtual hive::Player* Player() const = 0;
    virtual IInputService& InputService() const = 0;
    /// A player is set and its object still exists.
    virtual bool HasPlayer() const = 0;
    /// Replaces any previous player without a removal event.
    virtual void SetPlayer(hive::Player* player) = 0;
    /// Forgets the player; raises `OnPlayerRemoved` when one was held.
    virtual void Cleanup() = 0;
    virtual hf::Signal<hive::Player&>& OnPlayerAdded() = 0;
    virtual hf::Signal<hive::Player&>& OnPlayerRemoved() = 0;
};

class PlayerService : public IPlayerService {
public:
    explicit PlayerService(IInputService& inputService) : _inputService(inputService) {}

    hive::Player* Player() const override { return _player.TryGet(); }
    IInputService& InputService() const override { return _inputService; }
    bool HasPlayer() const override;
    void SetPlayer(hive::Player* player) override;
    void Cleanup() override;
    hf::Signal<hive::Player&>& OnPlayerAdded() override { return _onPlayerAdded; }
    hf::Signal<hive::Player&>& OnPlayerRemoved() override { return _onPlayerRemoved; }

private:
    hf::Ref<hive::Player> _player;
    IInputService& _inputService;
    hf::Signal<hive::Player&> _onPlayerAdded;
    hf::Signal<hive::Player&> _onPlayerRemoved;
};

}  // namespace hive
