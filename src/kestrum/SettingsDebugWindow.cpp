/*
 * Runs the hidden tools window: a code popup guards a page of cheat buttons, with a sample chooser
 * and one text editor shared by the input cheats. Init wires the buttons, and Reset picks the
 * popup or the cheats page from a stored flag that CheckPassword sets. An input cheat's click
 * stores its action in _currentInputAction, which the editor's OK button runs through
 * ValidateInput. Other code adds its own buttons through the static Add functions, which find the
 * window by way of the root manager.
 */
#include "kestrum/SettingsDebugWindow.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "kestrum/ABTestingManager.h"
#include "kestrum/ADataManager.h"
#include "kestrum/AdsManager.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvManager.h"
#include "kestrum/SettingManager.h"
#include "kestrum/SettingsWindow.h"
#include "sdk/ads/AdMediationSdk.h"

namespace kestrum {

namespace {
const hf::Color Black{0, 0, 0, 1};
const hf::Color Red{0.9f, 0.1f, 0.1f, 1};

/// The typed line of a text input (its child "Text"), whose colour tells a wrong code.
hf::Text* TypedText(hf::TextInput& input) {
    hf::SceneObject* line = input.Object().Find("Text");
    return line ? line->GetComponent<hf::Text>() : nullptr;
}

// Does nothing when the referenced object is gone.
void SetActive(hf::Ref<hf::SceneObject>& object, bool active) {
    if (auto* o = object.TryGet()) o->SetActive(active);
}
}  // namespace

void SettingsDebugWindow::Describe(hf::Fields& f) {
    f.Required("pwdPopup", pwdPopup);
    f.Required("pwdInput", pwdInput);
    f.Required("bPwdCancel", bPwdCancel);
    f.Required("bPwdOk", bPwdOk);
    f.Required("cheatsWindow", cheatsWindow);
    f.Required("bClose", bClose);
    f.Required("cheatsContent", cheatsContent);
    f.Required("pfDebugButton", pfDebugButton);
    f.Required("bMediationDebugger", bMediationDebugger);
    f.Required("bChooseAB", bChooseAB);
    f.Required("abInputWindow", abInputWindow);
    f.Required("abDropdown", abDropdown);
    f.Required("bAbCancel", bAbCancel);
    f.Required("bAbOk", bAbOk);
    f.Required("customInputWindow", customInputWindow);
    f.Required("customInput", customInput);
    f.Required("bInputCancel", bInputCancel);
    f.Required("bInputOk", bInputOk);
}

// Must run once per window, since every call would connect the handlers again and add the two
// built-in cheat buttons a second time.
void SettingsDebugWindow::Init() {
    OvManager* root = OvManager::instance;
    bClose->Clicked.Connect(*this, [this] { Hide(); });

    bPwdCancel->Clicked.Connect(*this, [this] { Hide(); });
    // Typing again clears the red that a refused code left behind.
    pwdInput->ValueChanged.Connect(*this, [this](const std::string&) {
        if (auto* t = TypedText(*pwdInput)) t->SetColor(Black);
    });
    bPwdOk->Clicked.Connect(*this, [this] { CheckPassword(); });

    bMediationDebugger->Clicked.Connect(*this, [] {
        if (auto* ads = OvBootstrapper::Services().ads) ads->ShowMediationDebugger();
    });

    bool samples = root && !root->ovConfig.ABSamples.empty();
    bChooseAB->SetInteractable(samples);
    // "control" comes first and the configured samples follow, so with samples "a" and "b" the
    // dropdown value 2 means "b". ChooseSample reads the same list back by index.
    std::vector<std::string> options{"control"};
    if (root) options.insert(options.end(), root->ovConfig.ABSamples.begin(), root->ovConfig.ABSamples.end());
    abDropdown->SetOptions(options);
    bChooseAB->Clicked.Connect(*this, [this] { SetActive(abInputWindow, true); });
    bAbCancel->Clicked.Connect(*this, [this] { SetActive(abInputWindow, false); });
    bAbOk->Clicked.Connect(*this, [this] { ChooseSample(); });

    bInputCancel->Clicked.Connect(*this, [this] { SetActive(customInputWindow, false); });
    bInputOk->Clicked.Connect(*this, [this] { ValidateInput(); });

    SetupCustomWindow(
        CreateButton("Change Interstitial Delay"),
        [](const std::string& text) {
            // ParseFloat throws on bad text, so the old delay stays in place until a valid number
            // is entered.
            float delay = ParseFloat(text);
            if (OvManager* r = OvManager::instance; r && r->adsManager)
                r->adsManager->delayInterstitialOverride = delay;
        },
        [] {
            OvManager* r = OvManager::instance;
            if (!r) return std::string();
            // A negative override means none is set, and the editor then shows the configured
            // interval. An override of 0 is a real value and is shown as 0.
            float override = r->adsManager ? r->adsManager->delayInterstitialOverride : -1.f;
            return fmt::format("{}", override >= 0 ? override : r->ovConfig.InterstitialInterval);
        });
    SetupCustomWindow(
        CreateButton("Change Timescale"),
        [this](const std::string& text) {
            float scale = ParseFloat(text);
            // ValidateInput catches this and keeps the editor open. Zero passes, which stops
            // scaled time.
            if (scale < 0) throw std::invalid_argument("a time scale cannot be negative");
            GetRuntime().SetTimeScale(scale);
        },
        [this] { return fmt::format("{}", GetRuntime().TimeScale()); });
}

// Once a code has been accepted, the stored flag leads straight to the cheats page. The two
// smaller windows are closed either way, so no half-finished entry stays open.
void SettingsDebugWindow::Reset() {
    bool opened = ADataManager::GetBool(OvDataManager::DEBUG_OPENED, false);
    SetActive(pwdPopup, !opened);
    SetActive(cheatsWindow, opened);
    SetActive(abInputWindow, false);
    SetActive(customInputWindow, false);
}

void SettingsDebugWindow::Hide() {
    Object().SetActive(false);
}

bool SettingsDebugWindow::IsPasswordValid() const {
    OvManager* root = OvManager::instance;
    auto* input = pwdInput.TryGet();
    // A build without a game key has no code that opens the tools.
    if (!root || !input || root->ovConfig.gameOvId.empty()) return false;
    // The comparison is exact: letter case and surrounding spaces count.
    return input->GetText() == root->ovConfig.gameOvId;
}

void SettingsDebugWindow::CheckPassword() {
    if (!IsPasswordValid()) {
        if (auto* t = TypedText(*pwdInput)) t->SetColor(Red);
        return;
    }
    // The flag goes into the stored data, so Reset skips the popup from now on.
    ADataManager::SetBool(OvDataManager::DEBUG_OPENED, true);
    SetActive(pwdPopup, false);
    SetActive(cheatsWindow, true);
}

void SettingsDebugWindow::ChooseSample() {
    OvManager* root = OvManager::instance;
    const auto& options = abDropdown->Options();
    int chosen = abDropdown->Value();
    // The index is checked against the list before it is used, and a negative one counts as no
    // choice. Nothing has been erased at this point, so returning here leaves the player's data as
    // it was.
    if (!root || !root->abTestingManager || chosen < 0 || chosen >= static_cast<int>(options.size())) return;
    std::string sample = root->abTestingManager->ConvertSample(options[static_cast<size_t>(chosen)], false);
    // The next launch starts as a fresh installation in the chosen sample.
    ADataManager::DeleteAll(true);
    // The order matters: the sample is set after the wipe, which would otherwise take it away too,
    // and the data is saved before the application quits.
    root->abTestingManager->SetSample(sample);
    ADataManager::ForceSave();
    GetRuntime().Quit();
}

void SettingsDebugWindow::ValidateInput() {
    // Without an action, OK simply closes the editor.
    if (_currentInputAction) {
        try {
            _currentInputAction(customInput->GetText());
        } catch (const std::exception& e) {
            // The value is refused; the editor stays open for another try.
            hf::Log::Warning("[Kestrum - Debug] {}", e.what());
            return;
        }
    }
    SetActive(customInputWindow, false);
}

// Accepts one finite number with optional spaces or tabs around it and throws invalid_argument
// otherwise. For " 1.5 " begin is 1 and end is 3, so exactly "1.5" is parsed.
float SettingsDebugWindow::ParseFloat(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) throw std::invalid_argument("an empty text is no number");
    float value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    auto [at, error] = std::from_chars(first, last, value);
    // The number must use up the whole text: "1.5s" stops at the "s" and "1,5" at the comma, so
    // both are refused. from_chars also reads "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || at != last || !std::isfinite(value))
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return value;
}

hf::Button& SettingsDebugWindow::CreateButton(const std::string& title) {
    hf::InstantiateOptions options;
    options.parent = cheatsContent.TryGet();
    // A fresh copy carries no click handlers of the template's.
    hf::SceneObject& copy = hf::Instantiate(pfDebugButton->Object(), options);
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    copy.SetActive(true);
    for (auto* label : copy.GetComponentsInChildren<hf::Text>(true)) label->SetText(title);
    return *copy.GetComponent<hf::Button>();
}

// Makes a button open the shared editor. Both functions are kept by the click handler and run
// later: currentValue at each click, so that the field shows the present value, and onValidate
// when OK is pressed.
void SettingsDebugWindow::SetupCustomWindow(hf::Button& button,
                                            std::function<void(const std::string&)> onValidate,
                                            CurrentValueSetter currentValue) {
    hf::Ref<SettingsDebugWindow> self(this);
    button.Clicked.Connect(
        *this, [self, onValidate = std::move(onValidate), currentValue = std::move(currentValue)] {
            auto* me = self.TryGet();
            if (!me) return;
            SetActive(me->customInputWindow, true);
            me->customInput->SetText(currentValue ? currentValue() : std::string());
            // Replaces the action of whichever button opened the editor before, so OK applies to
            // the latest one.
            me->_currentInputAction = onValidate;
        });
}

// Follows the chain from the root manager to the settings window and its debug window, giving null
// when a link is missing. The cast is needed because the root holds the settings manager as a
// plain component.
SettingsDebugWindow* SettingsDebugWindow::Live() {
    OvManager* root = BaseManager::OVMANAGER;
    auto* manager = root ? dynamic_cast<SettingManager*>(root->settingManager) : nullptr;
    auto* window = manager ? manager->settingsWindow.TryGet() : nullptr;
    return window ? window->debugWindow.TryGet() : nullptr;
}

// Returns null when there is no window yet, and the button is then not remembered for later.
// onValidate can refuse a value by throwing a std::exception, which leaves the editor open.
hf::Button* SettingsDebugWindow::AddInputCustomDebug(const std::string& buttonTitle,
                                                     std::function<void(const std::string&)> onValidate,
                                                     CurrentValueSetter currentValue) {
    SettingsDebugWindow* window = Live();
    if (!window) return nullptr;
    hf::Button& button = window->CreateButton(buttonTitle);
    window->SetupCustomWindow(button, std::move(onValidate), std::move(currentValue));
    return &button;
}

// The click runs onClick directly, without the editor, so exceptions thrown there do not pass
// through ValidateInput.
hf::Button* SettingsDebugWindow::AddDirectCustomDebug(const std::string& buttonTitle,
                                                      std::function<void()> onClick) {
    SettingsDebugWindow* window = Live();
    if (!window) return nullptr;
    hf::Button& button = window->CreateButton(buttonTitle);
    button.Clicked.Connect(*window, std::move(onClick));
    return &button;
}

}  // namespace kestrum
