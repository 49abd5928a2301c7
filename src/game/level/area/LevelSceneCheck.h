#pragma once
// The content check of level scenes.
namespace hf {
class AssetStore;
}

namespace hive {

/// Refuses a level scene whose scenario is empty or holds an empty act or an act of no task kind, and one
/// whose area has no spawn points: such a level could never be won, or never fill with enemies. Each act is
/// checked too: a cut scene without shots or opening on a shot without a move time never ends; a wave that
/// a level of the scene lacks (the default wave where a kill task re-arms it) fails as its task starts; a
/// shuttle called before its final scene plays without sound; and a finish event other than collecting the
/// experience does nothing.
void AddLevelSceneCheck(hf::AssetStore& store);

}  // namespace hive
