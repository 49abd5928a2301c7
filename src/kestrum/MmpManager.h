#pragma once
// The attribution side of the publisher layer: the adapters of the attribution SDKs, started after the
// ad-mediation SDK, and the milestone events they forward.
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "kestrum/BaseManager.h"

namespace kestrum {

class AttributionManager;

/// The base of the attribution adapters.
class MmpBaseManager : public BaseManager {
public:
    virtual void Init() {}
    /// Sends a milestone event; true when a started client took it.
    virtual bool SendEvent(const std::string& /*eventName*/) { return false; }
    virtual void SetConsent(bool /*consent*/) {}
};

/// Starts the attribution adapters and forwards events to each of them.
class MmpManager : public BaseManager {
public:
    hf::Signal<> OnMmpsInit;
    hf::Ref<AttributionManager> attributionManager;

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    /// The ad-mediation SDK is ready: starts every adapter, then raises `OnMmpsInit`.
    void Init();
    /// True when at least one adapter took the event.
    bool SendEvent(const std::string& eventName);
    void SetConsent(bool consent);
    bool IsInit() const { return _isInit; }

private:
    std::vector<hf::Ref<MmpBaseManager>> _mmps;
    bool _isInit = false;
};

}  // namespace kestrum
