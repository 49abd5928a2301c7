#pragma once
// Clearing the level's registries together with the objects that they list.
namespace hive {

class IEnemyStorage;
class IPlayerService;

struct ServiceExtensions {
    /// With `kill`, every listed enemy dies the normal way; without, each is unregistered and its object
    /// destroyed.
    static void CleanupWithDeleting(IEnemyStorage& storage, bool kill);
    /// Destroys the current player's object, then forgets the player.
    static void CleanupWithDeleting(IPlayerService& playerService);
};

}  // namespace hive
