#pragma once
// The base of the publisher layer's managers: the root manager, the quit flag and the destroy handler.
#include "engine/scene/Component.h"

namespace kestrum {

class OvManager;

/// Every manager of the layer reaches the root manager, and through it the others, from here.
class BaseManager : public hf::Component {
public:
    /// The root manager, set by `OvManager` when it is created.
    static inline OvManager* OVMANAGER = nullptr;
    OvManager* ovManager() const { return OVMANAGER; }
    void ovManager(OvManager* manager) { OVMANAGER = manager; }

    bool isQuitting = false;

    void OnApplicationQuit() override;
    void OnDestroyed() override;
    virtual void OnDestroyNotQuitting() {}

protected:
    /// The root manager when this manager belongs to the live layer; null for a copy that is going away.
    OvManager* Root() const;
};

}  // namespace kestrum
