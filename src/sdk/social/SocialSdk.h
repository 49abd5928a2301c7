#pragma once
// The social service as its SDK offers it: the publisher layer depends on this interface alone.
#include <functional>
#include <string>

namespace sdk {

/// The client of the social service; a real SDK is fitted behind it.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// Starts the SDK for `appId`; `initialized` receives whether it worked, on a later frame, and
    /// `visibility` is told whenever the SDK shows the game again (true) or hides it (false).
    virtual void Initialize(const std::string& appId, std::function<void(bool success)> initialized,
                            std::function<void(bool shown)> visibility) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace sdk
