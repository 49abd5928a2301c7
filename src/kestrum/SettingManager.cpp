/*
 * Creates the settings window as a child of this object, initialises it once, and later only shows
 * it. The manager registers itself before looking for a prefab, so it can be reached even when no
 * window is built; Show then does nothing.
 */
#include "kestrum/SettingManager.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "kestrum/OvManager.h"
#include "kestrum/SettingsWindow.h"

namespace kestrum {

void SettingManager::Describe(hf::Fields& f) {
    f.Required("defaultSettingsWindowPrefab", defaultSettingsWindowPrefab);
}

void SettingManager::OnCreated() {
    OvManager* root = Root();
    if (!root) return;
    root->settingManager = this;
    const OvConfig& config = root->ovConfig;
    // The configuration's own window is used only when the override is switched on and a prefab is
    // set.
    const hf::TemplateRef<>& prefab = config.overrideSettingsWindow && config.newSettingsWindowPrefab
                                          ? config.newSettingsWindowPrefab
                                          : defaultSettingsWindowPrefab;
    if (!prefab) return;
    hf::InstantiateOptions options;
    options.parent = &Object();
    hf::SceneObject& window = hf::Instantiate(prefab.Object(), options);
    settingsWindow = window.GetComponent<SettingsWindow>();
    if (auto* w = settingsWindow.TryGet()) w->Init();
}

void SettingManager::Show() {
    if (auto* w = settingsWindow.TryGet()) w->Show();
}

}  // namespace kestrum
