#include "engine/EngineContent.h"

#include "engine/assets/AssetStore.h"

namespace hf {

void RegisterEngineContent(AssetStore& store) {
    (void)store;
}

}  // namespace hf
