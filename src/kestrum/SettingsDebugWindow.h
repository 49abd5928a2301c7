#pragma once
// The testers' window behind the settings window: an access code, then ad and time-scale tweaks, the
// mediation debugger and the A/B sample chooser.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace hf {
class Button;
class Dropdown;
class TextInput;
}  // namespace hf

namespace kestrum {

/// The current value a tool shows in its editor.
using CurrentValueSetter = std::function<std::string()>;

/// Locked by the game key until unlocked once; then the tools open directly.
class SettingsDebugWindow : public hf::Component {
public:
    hf::Ref<hf::SceneObject> pwdPopup;
    hf::Ref<hf::TextInput> pwdInput;
    hf::Ref<hf::Button> bPwdCancel, bPwdOk;
    hf::Ref<hf::SceneObject> cheatsWindow;
    hf::Ref<hf::Button> bClose;
    hf::Ref<hf::SceneObject> cheatsContent;
    hf::Ref<hf::Button> pfDebugButton, bMediationDebugger, bChooseAB;
    hf::Ref<hf::SceneObject> abInputWindow;
    hf::Ref<hf::Dropdown> abDropdown;
    hf::Ref<hf::Button> bAbCancel, bAbOk;
    hf::Ref<hf::SceneObject> customInputWindow;
    hf::Ref<hf::TextInput> customInput;
    hf::Ref<hf::Button> bInputCancel, bInputOk;

    /// Adds a tool button to the live debug window that edits a value as text; null without one.
    static hf::Button* AddInputCustomDebug(const std::string& buttonTitle,
                                           std::function<void(const std::string&)> onValidate,
                                           CurrentValueSetter currentValue);
    /// Adds a tool button to the live debug window that runs `onClick`; null without one.
    static hf::Button* AddDirectCustomDebug(const std::string& buttonTitle, std::function<void()> onClick);

    void Describe(hf::Fields& fields) override;
    void OnEnabled() override { Reset(); }
    void Init();
    /// Shows the access popup or, once unlocked, the tools.
    void Reset();
    hf::Button& CreateButton(const std::string& title);
    void SetupCustomWindow(hf::Button& button, std::function<void(const std::string&)> onValidate,
                           CurrentValueSetter currentValue);
    /// The typed code is the configuration's game key, which must not be empty.
    bool IsPasswordValid() const;
    void Hide();

    /// A float typed into a tool's editor; throws when the whole text is not one finite number.
    static float ParseFloat(const std::string& text);

private:
    static SettingsDebugWindow* Live();
    void CheckPassword();
    void ChooseSample();
    void ValidateInput();

    std::function<void(const std::string&)> _currentInputAction;
};

}  // namespace kestrum
