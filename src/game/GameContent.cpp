#include "game/GameContent.h"

#include "engine/EngineContent.h"
#include "engine/assets/AssetStore.h"

namespace hive {

void RegisterGameContent(hf::AssetStore& store) {
    hf::RegisterEngineContent(store);
}

}  // namespace hive
