/*
 * Reads the layer rules from data and turns them into one bit mask a layer, with a bit set for
 * each layer that it meets.
 */
#include "engine/physics/CollisionMatrix.h"

#include "engine/assets/Fields.h"

namespace hf {

void LayerRule::Describe(Fields& fields) {
    fields.Required("layer", layer);
    fields.Required("meets", meets);
}

void CollisionMatrix::Describe(Fields& fields) {
    fields.Required("layers", layers);
}

// Each pair is written into both rows: layer 6 meeting 8 sets bit 8 in row 6 (256) and bit 6 in
// row 8 (64). Pairs listed twice change nothing, as the bits are only or-ed in.
std::vector<LayerMask> CollisionMatrix::Rows() const {
    std::vector<LayerMask> rows(layer::Count, 0);
    for (const LayerRule& rule : layers) {
        // Must come before the indexing below, since `rows` has exactly `layer::Count` elements.
        if (rule.layer < 0 || rule.layer >= layer::Count)
            throw ArgumentOutOfRangeError("layer " + std::to_string(rule.layer) + " is not from 0 to 31");
        for (int other : rule.meets) {
            if (other < 0 || other >= layer::Count)
                throw ArgumentOutOfRangeError("layer " + std::to_string(other) + " is not from 0 to 31");
            rows[rule.layer] |= LayerBit(other);
            rows[other] |= LayerBit(rule.layer);
        }
    }
    return rows;
}

}  // namespace hf
