#pragma once
// Starts the social SDK when the configuration names an application id.
#include "kestrum/BaseManager.h"

namespace kestrum {

/// Initialises the social SDK, reports the application's activation, and stops the game's clock while
/// the SDK hides the game.
class SocialSdkManager : public BaseManager {
public:
    void OnCreated() override;
    bool IsEnabled() const { return _enabled; }

private:
    void OnInitialized(bool success);
    void OnVisibility(bool shown);
    bool _enabled = false;
};

}  // namespace kestrum
