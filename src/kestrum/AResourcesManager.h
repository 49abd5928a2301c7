#pragma once
// The layer's access to its resources by path, with its own load log.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/TypeName.h"
#include "kestrum/OvBootstrapper.h"

namespace kestrum {

/// Loads the layer's resources from the bound asset store; a missing resource is nothing, not an error.
class AResourcesManager {
public:
    /// The resource at `path`, or null.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path, const std::string& extension = ".json") {
        hf::AssetStore* assets = OvBootstrapper::Services().assets;
        if (!assets || !assets->Exists(path, extension)) return nullptr;
        return assets->Load<T>(path);
    }
    /// The resources `path` + index, from `startIndex` upward until one is missing.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadIterator(const std::string& path, int startIndex,
                                                              const std::string& extension = ".json") {
        std::vector<std::shared_ptr<const T>> out;
        for (int i = startIndex;; ++i) {
            auto item = Load<T>(path + std::to_string(i), extension);
            if (!item) break;
            out.push_back(std::move(item));
        }
        DebugLog("[" + path + "] : " + std::to_string(out.size()) + " " + hf::TypeNameOf<T>() + " load !");
        return out;
    }
    /// Every resource of type `T` in the folder `path`, by name.
    template <class T>
    static std::map<std::string, std::shared_ptr<const T>> LoadDictionary(
        const std::string& path, const std::string& extension = ".json") {
        std::map<std::string, std::shared_ptr<const T>> out;
        hf::AssetStore* assets = OvBootstrapper::Services().assets;
        if (assets && assets->Exists(path, "")) {
            for (auto& resource : assets->ListFolder(path, extension)) {
                std::string name = resource.substr(resource.rfind('/') + 1);
                out[name] = assets->Load<T>(resource);
            }
        }
        DebugLog("[" + path + "] : " + std::to_string(out.size()) + " " + hf::TypeNameOf<T>() + " load !");
        return out;
    }
    /// Logs "[Kestrum - Ressource Loader] " + message when the configuration asks for resource logs.
    static void DebugLog(const std::string& message);
};

}  // namespace kestrum
