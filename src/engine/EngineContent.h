#pragma once
// The engine's part of every runtime: its component types, asset kinds and frame modules.

namespace hf {

class AssetStore;
class Runtime;

/// Registers every engine component type and asset kind with `store`.
void RegisterEngineContent(AssetStore& store);

/// Adds the frame modules that need no platform: animation, tweens, sound (silent without a device).
void AddEngineModules(Runtime& runtime);

}  // namespace hf
