#pragma once
// The content check of level scenes.
namespace hf {
class AssetStore;
}

namespace hive {

/// Refuses a level scene whose scenario is empty or holds an empty act or an act of no task kind, and one
/// whose area has no spawn points: such a level could never be won, or never fill with enemies.
void AddLevelSceneCheck(hf::AssetStore& store);

}  // namespace hive
