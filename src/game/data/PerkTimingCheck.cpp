/*
 * Adds a check to the asset store that reports timer values which are not above 0. The store
 * passes in a resource path; for the grenade and the balance asset the check loads the typed
 * record, pairs selected times with their keys and lets Refuse append the problems. Other paths
 * pass without a report.
 */
#include "game/data/PerkTimingCheck.h"

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/data/BalanceStaticData.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/StaticDataService.h"

namespace hive {

namespace {

struct Timer {
    const char* key;
    float value;
};

// Reports each bad timer instead of stopping at the first, so one run shows them all. A 0 gives a
// line ending in "must be above 0, not 0".
void Refuse(const std::string& path, const std::vector<Timer>& timers, std::vector<std::string>& problems) {
    for (const Timer& timer : timers)
        // Written so that a value that is not a number is refused as well.
        if (!(timer.value > 0))
            problems.push_back(fmt::format("{}: {} must be above 0, not {}", path, timer.key, timer.value));
}

}  // namespace

// The check keeps a reference to the store, not a copy, so the store must outlive it.
void AddPerkTimingCheck(hf::AssetStore& store) {
    store.AddCheck([&store](const std::string& resourcePath, std::vector<std::string>& problems) {
        if (resourcePath == StaticDataService::GrenadeStaticDataPath) {
            const GrenadeParameters& g = store.Load<GrenadeStaticData>(resourcePath)->GrenadeParameters;
            const AcidPuddleParameters& puddle = g.AcidGrenadeParameters.PuddleParameters;
            // The keys are written by hand and must follow the names in the Describe methods, or a
            // message points to a field that the asset does not have. Damage and size values are
            // left out, as only times are tested.
            Refuse(resourcePath,
                   {{"GrenadeParameters.FragGrenadeParameters.ReloadCooldown",
                     g.FragGrenadeParameters.ReloadCooldown},
                    {"GrenadeParameters.AcidGrenadeParameters.ReloadCooldown",
                     g.AcidGrenadeParameters.ReloadCooldown},
                    {"GrenadeParameters.AcidGrenadeParameters.PuddleParameters.TickDelay", puddle.TickDelay},
                    {"GrenadeParameters.AcidGrenadeParameters.PuddleParameters.PuddleLifetime",
                     puddle.PuddleLifetime}},
                   problems);
        } else if (resourcePath == StaticDataService::GameBalancePath) {
            const DefaultParameters& d = store.Load<BalanceStaticData>(resourcePath)->DefaultParameters;
            // A new repeating timer in the default parameters is covered only once it is added to
            // this list.
            Refuse(resourcePath,
                   {{"DefaultParameters.Player.Regeneration.Cooldown", d.Player.Regeneration.Cooldown},
                    {"DefaultParameters.Blades.ReloadCooldown", d.Blades.ReloadCooldown},
                    {"DefaultParameters.Aura.DamageTickDelay", d.Aura.DamageTickDelay},
                    {"DefaultParameters.Aura.AuraDuration", d.Aura.AuraDuration},
                    {"DefaultParameters.Aura.AuraCooldown", d.Aura.AuraCooldown}},
                   problems);
        }
    });
}

}  // namespace hive
