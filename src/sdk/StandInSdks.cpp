#include "sdk/StandInSdks.h"

namespace sdk {

void StandInSdks::OnFrameBegin() {
    double seconds = _runtime.GetTime().unscaledDeltaTime;
    ads.Update(seconds);
    attribution.Update(seconds);
    social.Update(seconds);
}

StandInSdks& AddStandInSdks(hf::Runtime& runtime) {
    if (auto* existing = runtime.FindModule<StandInSdks>()) return *existing;
    return runtime.AddModule(std::make_unique<StandInSdks>(runtime), hf::module_order::Platform + 10);
}

}  // namespace sdk
