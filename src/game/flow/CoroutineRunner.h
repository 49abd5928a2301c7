#pragma once
// Timed routines on a runner that lives across scenes, for services that have no object of their own.
#include "engine/scene/Component.h"

namespace hive {

class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual hf::RoutineHandle StartCoroutine(hf::Routine routine) = 0;
    virtual void StopCoroutine(hf::RoutineHandle& handle) = 0;
};

class CoroutineRunner : public hf::Component, public ICoroutineRunner {
public:
    void OnCreated() override;
    hf::RoutineHandle StartCoroutine(hf::Routine routine) override {
        return StartRoutine(std::move(routine));
    }
    void StopCoroutine(hf::RoutineHandle& handle) override { StopRoutine(handle); }
};

}  // namespace hive
