#pragma once
// The sub-manager that builds the layer's own settings window.
#include "engine/assets/AssetStore.h"
#include "kestrum/BaseManager.h"

namespace kestrum {

class SettingsWindow;

/// Builds the settings window once with the layer and shows it on request; it is never destroyed.
class SettingManager : public BaseManager {
public:
    hf::TemplateRef<> defaultSettingsWindowPrefab;
    hf::Ref<SettingsWindow> settingsWindow;

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void Show();
};

}  // namespace kestrum
