#pragma once
// Values that the layer's debug window shows beside its own, filled by whoever wants them shown.
#include <map>
#include <string>

namespace kestrum {

/// Custom lines for the debug window, by title.
class OvEditorUtils {
public:
    static inline std::map<std::string, std::string> debugWindowCustomDatas;
};

}  // namespace kestrum
