#pragma once
// A coin on the level.
#include "game/level/pickables/PickableItem.h"

namespace hive {

/// Rings when its throw lands; always worth one coin to the level wallet.
class CoinItem : public PickableItem {
public:
    void Describe(hf::Fields& fields) override;
    void OnItemMagnet() override;
    void OnThrowFinished() override;

private:
    hf::Ref<hf::SceneObject> _effects;
};

}  // namespace hive
