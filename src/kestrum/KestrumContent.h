#pragma once
// The publisher layer's part of every runtime: its component types and asset kinds.

namespace hf {
class AssetStore;
class ComponentRegistry;
}  // namespace hf

namespace kestrum {

void RegisterKestrumComponents(hf::ComponentRegistry& registry);
/// Registers the layer's components, its configuration, its string tables and its flag sprites.
void RegisterKestrumContent(hf::AssetStore& store);

}  // namespace kestrum
