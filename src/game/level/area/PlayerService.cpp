#include "game/level/area/PlayerService.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/level/player/Player.h"

namespace hive {

bool PlayerService::HasPlayer() const {
    auto* player = _player.TryGet();
    return player && !player->IsDestroyed() && !player->Object().IsDestroyed();
}

void PlayerService::SetPlayer(hive::Player* player) {
    if (!player) throw hf::ArgumentNullError("player");
    _player = player;
    _onPlayerAdded.Raise(*player);
}

void PlayerService::Cleanup() {
    hf::Ref<hive::Player> old = _player;
    _player.Reset();
    // A player whose memory is gone can no longer be handed to the handlers.
    if (auto* player = old.TryGet()) _onPlayerRemoved.Raise(*player);
}

}  // namespace hive
