/*
 * Keeps two lists side by side, item references and their types, where one index means one item.
 * Adding appends to both, removal and cleaning shorten both in step, and lookups search the types
 * to find the matching reference.
 */
#include "game/level/area/PickableStorage.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/level/pickables/PickableItem.h"

namespace hive {

void PickableStorage::AddPickable(PickableItem& item) {
    _pickables.emplace_back(item);
    _types.push_back(item.TypeID());
    _onPickableAdded.Raise(item);
}

void PickableStorage::RemovePickable(PickableItem& item) {
    // Matches by address, and stops at the first hit: an item added twice keeps its second entry.
    auto it = std::find_if(_pickables.begin(), _pickables.end(),
                           [&](const hf::Ref<PickableItem>& p) { return p.RawUnchecked() == &item; });
    if (it != _pickables.end()) {
        // Erased before the reference, because `it` supplies the index and is invalid once its own
        // entry is erased.
        _types.erase(_types.begin() + (it - _pickables.begin()));
        _pickables.erase(it);
    }
    _onPickableRemoved.Raise(item);
}

const hf::Ref<PickableItem>* PickableStorage::FirstOfType(PickableItemTypeID typeID) const {
    auto it = std::find(_types.begin(), _types.end(), typeID);
    return it == _types.end() ? nullptr : &_pickables[static_cast<size_t>(it - _types.begin())];
}

static bool Exists(const hf::Ref<PickableItem>& item) {
    return item && !item->IsDestroyed() && !item->Object().IsDestroyed();
}

PickableItem& PickableStorage::TryGetPickable(PickableItemTypeID typeID) const {
    const auto* first = FirstOfType(typeID);
    if (!first || !Exists(*first))
        throw hf::ArgumentError(fmt::format("No {} in storage!", hf::EnumName(typeID)));
    return **first;
}

bool PickableStorage::HasItemOnScene(PickableItemTypeID typeID) const {
    const auto* first = FirstOfType(typeID);
    return first && Exists(*first);
}

void PickableStorage::CleanGone() {
    size_t kept = 0;
    for (size_t i = 0; i < _pickables.size(); ++i) {
        auto* item = _pickables[i].TryGet();
        if (!item || item->IsDestroyed()) continue;
        // Live entries slide down over gone ones and keep their order. With entry 1 of three gone,
        // entry 2 moves to slot 1 and both lists are cut to two.
        _pickables[kept] = _pickables[i];
        _types[kept] = _types[i];
        ++kept;
    }
    _pickables.resize(kept);
    _types.resize(kept);
}

}  // namespace hive
