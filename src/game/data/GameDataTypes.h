#pragma once
// The game's data asset types by the names their files declare.

namespace hf {
class AssetStore;
}

namespace hive {

/// Registers every static data record type of the game with the store.
void RegisterGameDataTypes(hf::AssetStore& store);

}  // namespace hive
