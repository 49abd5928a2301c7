/*
 * Passes the window id to the interface factory and returns its result.
 */
#include "game/ui/windows/WindowService.h"

#include "game/ui/UIFactory.h"

namespace hive {

hf::RectTransform& WindowService::Open(WindowTypeId windowTypeId) {
    return _uiFactory.CrateWindow(windowTypeId);
}

}  // namespace hive
