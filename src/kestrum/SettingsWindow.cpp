#include "kestrum/SettingsWindow.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "kestrum/ABTestingManager.h"
#include "kestrum/AdsManager.h"
#include "kestrum/I18nManager.h"
#include "kestrum/LangSelector.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvManager.h"
#include "kestrum/OvPlaceholderImage.h"
#include "kestrum/OvText.h"
#include "kestrum/SettingsDebugWindow.h"

namespace kestrum {

namespace {
// The language whose button the window's template already holds.
constexpr const char* DefaultLanguage = "EN";
}  // namespace

void SettingsWindow::Describe(hf::Fields& f) {
    f.Required("bClose", bClose);
    f.Required("bCloseBlackBG", bCloseBlackBG);
    f.Required("bDataPrivacy", bDataPrivacy);
    f.Required("bLang", bLang);
    f.Required("bVersion", bVersion);
    f.Required("buttonsParent", buttonsParent);
    f.Required("panelBts", panelBts);
    f.Required("iLang", iLang);
    f.Required("langsContent", langsContent);
    f.Required("langSelectors", langSelectors);
    f.Required("tVersion", tVersion);
    f.Required("debugWindow", debugWindow);
}

void SettingsWindow::OnCreated() {
    ovManager = OvManager::instance;
    Hide();
}

void SettingsWindow::Init() {
    // Landscape windows fit the window by a mix of both sides; portrait ones by the width. The window's
    // own pixels tell, since the game's screen in units is always portrait.
    if (auto* scaler = Object().GetComponentInParent<hf::CanvasScaler>()) {
        auto* ui = GetRuntime().FindModule<hf::UiModule>();
        bool landscape = ui && ui->Screen().pixelWidth > ui->Screen().pixelHeight;
        scaler->SetMatchWidthOrHeight(landscape ? 0.69f : 0.f);
    }
    InitLanguages();
    auto hide = [this] { Hide(); };
    bClose->Clicked.Connect(*this, hide);
    bCloseBlackBG->Clicked.Connect(*this, hide);
    bDataPrivacy->Clicked.Connect(*this, [this] {
        if (ovManager && ovManager->adsManager) ovManager->adsManager->DisplayGDPR();
    });
    std::string version = "v";
    if (auto* device = OvBootstrapper::Services().device) version += device->Facts().appVersion;
    version += std::string("  sdk") + OvConfig::VERSION;
    if (ovManager && ovManager->abTestingManager) {
        std::string sample = ovManager->abTestingManager->GetPlayerSample();
        if (!sample.empty()) version += " (" + sample + ")";
    }
    tVersion->text = version;
    bVersion->Clicked.Connect(*this, [this] { VersionClicked(); });
    panelBts->SetActive(bLang->Object().ActiveSelf());
    debugWindow->Init();
}

void SettingsWindow::InitLanguages() {
    I18nManager* i18n = ovManager ? ovManager->i18nManager : nullptr;
    I18nResourcesManager* tables = i18n ? i18n->i18NResourcesManager.TryGet() : nullptr;
    if (tables) tables->GetStrings(DefaultLanguage);
    bool several = tables && tables->i18ns.size() > 1;
    bLang->Object().SetActive(several);
    if (!several || langSelectors.empty()) return;
    RefreshFlag();
    bLang->Clicked.Connect(*this, [this] {
        buttonsParent->SetActive(false);
        langsContent->SetActive(true);
    });
    LangSelector& first = *langSelectors[0];
    auto chosen = [self = hf::Ref<SettingsWindow>(this)] {
        if (auto* me = self.TryGet()) {
            me->RefreshFlag();
            me->ShowButtons();
        }
    };
    for (auto& [code, table] : tables->i18ns) {
        LangSelector* selector = &first;
        if (code != DefaultLanguage) {
            hf::InstantiateOptions options;
            options.parent = langsContent.TryGet();
            selector = hf::Instantiate(first.Object(), options).GetComponent<LangSelector>();
            langSelectors.emplace_back(selector);
        }
        selector->Init(code, chosen);
    }
}

void SettingsWindow::RefreshFlag() {
    auto* image = iLang.TryGet();
    I18nManager* i18n = ovManager ? ovManager->i18nManager : nullptr;
    if (!image || !i18n) return;
    auto flag = i18n->GetCurrentSprite();
    image->sprite = flag ? flag->Name() : std::string();
}

void SettingsWindow::ShowButtons() {
    buttonsParent->SetActive(true);
    langsContent->SetActive(false);
}

void SettingsWindow::VersionClicked() {
    auto now = static_cast<float>(GetTime().unscaledTime);
    if (now - _versionLastClick < DebugDoubleClick) debugWindow->Object().SetActive(true);
    _versionLastClick = now;
}

void SettingsWindow::Show() {
    Object().SetActive(true);
    ShowButtons();
}

void SettingsWindow::Hide() {
    Object().SetActive(false);
}

}  // namespace kestrum
