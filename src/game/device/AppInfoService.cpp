/*
 * Answers the identity queries that have no value here by throwing an error that names the query;
 * the helper is noreturn, so these functions need no return statement.
 */
#include "game/device/AppInfoService.h"

#include "engine/core/Error.h"

namespace hive {

namespace {
[[noreturn]] void NotSupplied(const char* what) {
    throw hf::InvalidOperationError(std::string(what) + " is not supplied on this platform");
}
}  // namespace

std::string AppInfoService::SDKVersion() const {
    NotSupplied("SDKVersion");
}
std::string AppInfoService::GameId() const {
    NotSupplied("GameId");
}
std::string AndroidAppInfoService::BuildNumber() const {
    NotSupplied("BuildNumber");
}
std::string IOSAppInfoService::BuildNumber() const {
    NotSupplied("BuildNumber");
}

}  // namespace hive
