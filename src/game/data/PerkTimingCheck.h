#pragma once
// The asset check of the perk weapons' timers.

namespace hf {
class AssetStore;
}

namespace hive {

/// Refuses a tick delay, cooldown or duration of a perk weapon that is not above zero: the loops that wait
/// on them would fire every frame, or never let the frame end.
void AddPerkTimingCheck(hf::AssetStore& store);

}  // namespace hive
