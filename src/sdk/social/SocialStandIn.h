#pragma once
// Our stand-in for the social SDK: it records each call in the journal and answers on a later frame.
#include <string>

#include "sdk/DeferredCalls.h"
#include "sdk/social/SocialSdk.h"

namespace sdk {

class SocialStandIn : public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(const std::string& appId, std::function<void(bool success)> initialized,
                    std::function<void(bool shown)> visibility) override;
    void ActivateApp() override;

    void Update(double seconds) { _later.Update(seconds); }
    /// The SDK hides the game (false) or shows it again (true).
    void ChangeVisibility(bool shown);

    bool failInitialization = false;
    int activations = 0;

private:
    bool _initialized = false;
    std::function<void(bool)> _visibility;
    DeferredCalls _later;
};

}  // namespace sdk
