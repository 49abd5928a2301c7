#pragma once
// Uniform and weighted random choices, drawn from the gameplay generator unless told otherwise.
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "game/data/LevelStaticData.h"

namespace hive {

namespace IEmumerableExtentions {
/// A uniformly chosen element; an empty sequence is an index error.
template <class Sequence>
auto Random(const Sequence& sequence, hf::Random& random = hf::Random::Gameplay()) {
    std::vector<typename Sequence::value_type> items(std::begin(sequence), std::end(sequence));
    if (items.empty()) throw hf::ArgumentOutOfRangeError("index");
    return items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
}
}  // namespace IEmumerableExtentions

namespace ProbabilityExtensions {
/// A random integer in [0, sum of weights) picks the first index whose cumulative range holds it;
/// throws when no weight is positive.
int GetRandomIndexByProbability(const std::vector<int>& weights, hf::Random& random = hf::Random::Gameplay());
}  // namespace ProbabilityExtensions

namespace PerkExtensions {
/// The weighted choice over perk drop weights; returns the chosen chain.
PerkChainTypeID GetRandomByProbability(const std::vector<PerkDropData>& list,
                                       hf::Random& random = hf::Random::Gameplay());
}  // namespace PerkExtensions

}  // namespace hive
