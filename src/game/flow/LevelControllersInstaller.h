#pragma once
// Binds the level controllers, each under its interfaces and its own class, made with the container.
#include "engine/inject/Container.h"

namespace hive {

class LevelControllersInstaller : public hf::IInstaller {
public:
    void InstallBindings(hf::Container& container) override;
};

}  // namespace hive
