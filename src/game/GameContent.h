#pragma once
// Everything that content files may name: the engine's types and the game's.

namespace hf {
class AssetStore;
}

namespace hive {

/// Registers every component type, data record and asset kind that the game's files use.
void RegisterGameContent(hf::AssetStore& store);

}  // namespace hive
