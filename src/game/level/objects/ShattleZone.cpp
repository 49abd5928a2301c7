/*
 * Counts activations and gives each of the first three its own effect, after the base class has
 * applied its configured action.
 */
#include "game/level/objects/ShattleZone.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

namespace hive {

void ShattleZone::Describe(hf::Fields& fields) {
    ScenarioObject::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_collider", _collider);
}

void ShattleZone::Activate() {
    ScenarioObject::Activate();
    ++_activateCounts;
    switch (_activateCounts) {
        case 1:
            _animator->Play("Open");
            break;
        case 2:
            _collider->SetEnabled(false);
            break;
        case 3:
            _animator->Play("Close");
            break;
        // Later activations still run the base action and are counted, but touch neither animator
        // nor collider.
        default:
            break;
    }
}

}  // namespace hive
