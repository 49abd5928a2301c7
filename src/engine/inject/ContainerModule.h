#pragma once
// Ticks a container at step 4 of every frame, before the components' frame hooks.
#include "engine/inject/Container.h"
#include "engine/scene/Runtime.h"

namespace hf {

class ContainerModule : public RuntimeModule {
public:
    explicit ContainerModule(Container& container) : _container(container) {}
    void OnTick() override {
        try {
            _container.Tick();
        } catch (const std::exception& e) {
            Runtime::ReportException(nullptr, "container tick", e);
        }
    }

private:
    Container& _container;
};

}  // namespace hf
