/*
 * Writes the loader's messages to the log, and stays silent without a root manager or its
 * ResourceLoad log category.
 */
#include "kestrum/AResourcesManager.h"

#include "engine/core/Log.h"
#include "kestrum/OvManager.h"

namespace kestrum {

void AResourcesManager::DebugLog(const std::string& message) {
    OvManager* root = OvManager::instance;
    if (root && HasFlag(root->ovConfig.activeLogs, OvLogCategories::ResourceLoad))
        hf::Log::Info("[Kestrum - Ressource Loader] {}", message);
}

}  // namespace kestrum
