#pragma once
// Relays the damage that characters take to the floating hit markers.
#include "engine/core/Signal.h"

namespace hive {

class IDamageable;

/// Keeps no state: every reported hit becomes one event.
class LevelSoftEventsController {
public:
    void OnCharacterDamaged(IDamageable& damageable, int damageAmount) {
        SomeDamaged.Raise(damageable, damageAmount);
    }

    hf::Signal<IDamageable&, int> SomeDamaged;
};

}  // namespace hive
