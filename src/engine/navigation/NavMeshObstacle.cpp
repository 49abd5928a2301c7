/*
 * Tells the navigation world when an obstacle goes on or off; the Navigation module is looked up
 * on enabling and used again on disabling, and without one nothing happens.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavWorld.h"

namespace hf {

void NavMeshObstacle::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Optional("center", _center);
}

void NavMeshObstacle::OnEnabled() {
    _navigation = GetRuntime().FindModule<Navigation>();
    if (_navigation) _navigation->World().ObstacleSwitched(*this);
}

void NavMeshObstacle::OnDisabled() {
    if (_navigation) _navigation->World().ObstacleSwitched(*this);
}

}  // namespace hf
