#pragma once
// Opens windows by their id.
#include "game/data/TypeIds.h"

namespace hf {
class RectTransform;
}

namespace hive {

class IUIFactory;

class IWindowService {
public:
    virtual ~IWindowService() = default;
    /// A new window under the interface root, its components injected; the caller takes the window
    /// component from the returned object and calls its first operation.
    virtual hf::RectTransform& Open(WindowTypeId windowTypeId) = 0;
};

/// Has the interface factory make the window's template; windows close themselves.
class WindowService : public IWindowService {
public:
    explicit WindowService(IUIFactory& uiFactory) : _uiFactory(uiFactory) {}
    hf::RectTransform& Open(WindowTypeId windowTypeId) override;

private:
    IUIFactory& _uiFactory;
};

}  // namespace hive
