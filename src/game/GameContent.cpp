#include "game/GameContent.h"

#include "engine/EngineContent.h"
#include "engine/assets/AssetStore.h"
#include "kestrum/KestrumContent.h"

namespace hive {

void RegisterGameContent(hf::AssetStore& store) {
    hf::RegisterEngineContent(store);
    kestrum::RegisterKestrumContent(store);
}

}  // namespace hive
