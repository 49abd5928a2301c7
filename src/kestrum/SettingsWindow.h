#pragma once
// The publisher layer's settings window: languages, the data-privacy page, the version line and the
// hidden way into the debug window.
#include <vector>

#include "engine/scene/Component.h"

namespace hf {
class Button;
}

namespace kestrum {

class LangSelector;
class OvManager;
class OvPlaceholderImage;
class OvText;
class SettingsDebugWindow;

/// Holds the window's buttons; `Init` wires them once the window is built.
class SettingsWindow : public hf::Component {
public:
    /// Two clicks on the version line closer than this (unscaled seconds) open the debug window.
    static constexpr float DebugDoubleClick = 0.3f;

    hf::Ref<hf::Button> bClose, bCloseBlackBG, bDataPrivacy, bLang, bVersion;
    hf::Ref<hf::SceneObject> buttonsParent, panelBts;
    hf::Ref<OvPlaceholderImage> iLang;
    hf::Ref<hf::SceneObject> langsContent;
    std::vector<hf::Ref<LangSelector>> langSelectors;
    hf::Ref<OvText> tVersion;
    hf::Ref<SettingsDebugWindow> debugWindow;
    OvManager* ovManager = nullptr;

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    virtual void Init();
    void Show();
    void Hide();

private:
    void InitLanguages();
    void ShowButtons();
    void RefreshFlag();
    void VersionClicked();
    float _versionLastClick = -1000;
};

}  // namespace kestrum
