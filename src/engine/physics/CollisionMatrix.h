#pragma once
// Which physics layers meet: the data asset "Physics/CollisionMatrix".
#include <vector>

#include "engine/physics/Layers.h"

namespace hf {

class Fields;

/// The layers that one layer meets; a pair listed on either side meets both ways.
struct LayerRule {
    int layer = 0;
    std::vector<int> meets;
    void Describe(Fields& fields);
};

/// The data record of the collision matrix. Pairs that no rule lists do not meet.
struct CollisionMatrix {
    std::vector<LayerRule> layers;
    void Describe(Fields& fields);

    /// One mask a layer: the layers it meets.
    std::vector<LayerMask> Rows() const;
};

}  // namespace hf
