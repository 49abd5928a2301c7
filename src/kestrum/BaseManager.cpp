#include "kestrum/BaseManager.h"

#include "engine/scene/SceneObject.h"

namespace kestrum {

void BaseManager::OnApplicationQuit() {
    isQuitting = true;
}

void BaseManager::OnDestroyed() {
    if (!isQuitting) OnDestroyNotQuitting();
}

OvManager* BaseManager::Root() const {
    // A second copy of the layer destroys itself at creation; its managers must not replace the live ones.
    if (Object().IsDestroyed()) return nullptr;
    return OVMANAGER;
}

}  // namespace kestrum
