/*
 * Keeps a list of attribution adapters and passes start, events and consent on to them. The list
 * is filled at creation from the root's configuration, so the root must have loaded ovConfig
 * before this component is created.
 */
#include "kestrum/MmpManager.h"

#include "engine/assets/Fields.h"
#include "kestrum/AttributionManager.h"
#include "kestrum/OvManager.h"

namespace kestrum {

void MmpManager::Describe(hf::Fields& f) {
    f.Optional("attributionManager", attributionManager);
}

void MmpManager::OnCreated() {
    OvManager* root = Root();
    if (!root) return;
    root->mmpManager = this;
    if (root->ovConfig.MmpAttribution && attributionManager) _mmps.emplace_back(attributionManager.Get());
}

void MmpManager::Init() {
    for (auto& ref : _mmps) {
        MmpBaseManager* mmp = ref.TryGet();
        if (!mmp) continue;
        mmp->Object().SetActive(true);
        mmp->Init();
    }
    // Listeners run while IsInit() still returns false. Code that arrives later must check
    // IsInit() instead of connecting, as OvManager::OnStarted does.
    OnMmpsInit();
    _isInit = true;
}

bool MmpManager::SendEvent(const std::string& eventName) {
    bool taken = false;
    // The call stands left of the || so that each live adapter gets the event even after another
    // one took it; the other order would stop at the first success.
    for (auto& ref : _mmps)
        if (MmpBaseManager* mmp = ref.TryGet()) taken = mmp->SendEvent(eventName) || taken;
    return taken;
}

void MmpManager::SetConsent(bool consent) {
    for (auto& ref : _mmps)
        if (MmpBaseManager* mmp = ref.TryGet()) mmp->SetConsent(consent);
}

}  // namespace kestrum
