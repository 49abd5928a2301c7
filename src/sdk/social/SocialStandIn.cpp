/*
 * Journals the social calls and delivers the result of Initialize through the deferred queue,
 * which Update has to drive.
 */
#include "sdk/social/SocialStandIn.h"

#include "sdk/Journal.h"

namespace sdk {

void SocialStandIn::Initialize(const std::string& appId, std::function<void(bool success)> initialized,
                               std::function<void(bool shown)> visibility) {
    Journal::Shared().Write("social", "initialize", {{"appId", appId}});
    _visibility = std::move(visibility);
    _later.After(0, [this, initialized = std::move(initialized)] {
        // failInitialization is read here, so it may still be set after Initialize returns. The
        // result is stored before the callback, which can then rely on IsInitialized.
        _initialized = !failInitialization;
        if (initialized) initialized(_initialized);
    });
}

void SocialStandIn::ActivateApp() {
    ++activations;
    Journal::Shared().Write("social", "activateApp");
}

void SocialStandIn::ChangeVisibility(bool shown) {
    Journal::Shared().Write("social", "visibility", {{"shown", shown}});
    if (_visibility) _visibility(shown);
}

}  // namespace sdk
