/*
 * Turns integer weights into one weighted pick. Both public functions hand their weights through a
 * callback to one shared chooser, which draws a number below the total and walks the cumulative
 * ranges. A result of -1 becomes an exception that carries the total, the draw and the sum
 * reached.
 */
#include "game/data/ProbabilityExtensions.h"

#include <fmt/core.h>

namespace hive {

namespace {
/// The index chosen by weight, or -1; `r` and `sum` are left for the error message.
template <class Weight>
int Choose(size_t count, Weight weight, hf::Random& random, int& total, int& r, int& sum) {
    total = 0;
    for (size_t i = 0; i < count; ++i) total += weight(i);
    r = random.Range(0, total);
    sum = 0;
    for (size_t i = 0; i < count; ++i) {
        int w = weight(i);
        // Weights 2, 0, 3 total 5: a draw of 0 or 1 gives index 0 and 2 to 4 gives index 2; a zero
        // weight has an empty range.
        if (sum <= r && r < sum + w) return static_cast<int>(i);
        sum += w;
    }
    return -1;
}
}  // namespace

int ProbabilityExtensions::GetRandomIndexByProbability(const std::vector<int>& weights, hf::Random& random) {
    int total, r, sum;
    int index = Choose(
        weights.size(), [&](size_t i) { return weights[i]; }, random, total, r, sum);
    if (index < 0)
        throw hf::Error(fmt::format("ERROR: maxRange = {}; random = {}; current = {};", total, r, sum));
    return index;
}

PerkChainTypeID PerkExtensions::GetRandomByProbability(const std::vector<PerkDropData>& list,
                                                       hf::Random& random) {
    int total, r, sum;
    int index = Choose(
        list.size(), [&](size_t i) { return list[i].Probability; }, random, total, r, sum);
    if (index < 0)
        throw hf::Error(
            fmt::format("Cant find data; maxRange = {}; random = {}; current = {};", total, r, sum));
    return list[static_cast<size_t>(index)].PerkChainTypeID;
}

}  // namespace hive
