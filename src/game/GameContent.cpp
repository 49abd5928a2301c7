#include "game/GameContent.h"

#include "engine/EngineContent.h"
#include "engine/assets/AssetStore.h"
#include "game/data/GameDataTypes.h"

namespace hive {

void RegisterGameContent(hf::AssetStore& store) {
    hf::RegisterEngineContent(store);
    RegisterGameDataTypes(store);
}

}  // namespace hive
