#pragma once
// The parts of the level scene that is loaded, as the application-wide services reach them.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hive {

class AreaCamera;
class AreaObjects;
class AreaWorld;
class IGameFactory;
class LevelScenarioContext;
class SpawnPointsContainer;

/// The registration record of one level scene; it puts itself into the area context while it lives.
class AreaContextInstaller : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void SetInjectedLevelScenario(LevelScenarioContext& levelScenario);

    hf::Ref<AreaCamera> Camera;
    hf::Ref<AreaWorld> World;
    hf::Ref<AreaObjects> Objects;
    hf::Ref<LevelScenarioContext> LevelScenario;
    hf::Ref<hive::SpawnPointsContainer> SpawnPointsContainer;
};

class IAreaContext {
public:
    virtual ~IAreaContext() = default;
    // Each read goes to the installer registered now and throws when there is none.
    virtual AreaCamera& Camera() const = 0;
    virtual AreaWorld& World() const = 0;
    virtual AreaObjects& Objects() const = 0;
    virtual LevelScenarioContext& LevelScenario() const = 0;
    virtual hive::SpawnPointsContainer& SpawnPointsContainer() const = 0;
    /// Replaces the scene's scenario by an injected copy, so that its components get their services.
    virtual void Construct(IGameFactory& gameFactory) = 0;
};

/// Reads the one installer slot that every instance shares.
class AreaContext : public IAreaContext {
public:
    AreaCamera& Camera() const override;
    AreaWorld& World() const override;
    AreaObjects& Objects() const override;
    LevelScenarioContext& LevelScenario() const override;
    hive::SpawnPointsContainer& SpawnPointsContainer() const override;
    void Construct(IGameFactory& gameFactory) override;

    static void SetContext(AreaContextInstaller& installer);
    static void Cleanup();

private:
    static AreaContextInstaller& Installer();

    IGameFactory* _gameFactory = nullptr;
};

}  // namespace hive
