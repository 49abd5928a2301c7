#pragma once
// Starts the publisher layer once per process, on the platform services that the game binds.
#include "kestrum/OvPlatform.h"

namespace kestrum {

/// Holds the layer's platform services and makes the layer's object hierarchy from "OvManager".
class OvBootstrapper {
public:
    /// Binds the services (all of them are needed); they are forgotten when the runtime ends.
    static void Configure(const OvServices& services);
    static const OvServices& Services();
    /// When no `OvManager` lives, instantiates the template "OvManager" and keeps it across scene loads.
    static void ExecuteOvManager();
};

}  // namespace kestrum
