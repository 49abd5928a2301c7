#include "kestrum/SocialSdkManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvManager.h"
#include "sdk/social/SocialSdk.h"

namespace kestrum {

void SocialSdkManager::OnCreated() {
    OvManager* root = Root();
    if (!root) return;
    root->socialSdkManager = this;
    auto* social = OvBootstrapper::Services().social;
    if (root->ovConfig.SocialAppId.empty() || !social) {
        OvConfig::LogWarning("[Social] no SocialAppId: the social SDK is not initialised");
        return;
    }
    _enabled = true;
    if (social->IsInitialized()) {
        OnInitialized(true);
        return;
    }
    hf::Ref<SocialSdkManager> self(this);
    social->Initialize(
        root->ovConfig.SocialAppId,
        [self](bool success) {
            if (auto* me = self.TryGet()) me->OnInitialized(success);
        },
        [self](bool shown) {
            if (auto* me = self.TryGet()) me->OnVisibility(shown);
        });
}

void SocialSdkManager::OnInitialized(bool success) {
    if (!_enabled) return;
    if (success) {
        if (auto* social = OvBootstrapper::Services().social) social->ActivateApp();
    } else {
        hf::Log::Warning("[Kestrum][Social] the social SDK failed to initialise");
    }
}

void SocialSdkManager::OnVisibility(bool shown) {
    if (!_enabled) return;
    GetRuntime().SetTimeScale(shown ? 1.f : 0.f);
}

}  // namespace kestrum
