/*
 * Makes the layer's component types and data assets known to the engine. A caller with an asset
 * store uses RegisterKestrumContent, which passes the store's own component registry to
 * RegisterKestrumComponents and then adds the two data asset kinds.
 */
#include "kestrum/KestrumContent.h"

#include "engine/assets/AssetStore.h"
#include "kestrum/ABTestingManager.h"
#include "kestrum/AdsManager.h"
#include "kestrum/AnalyticsManager.h"
#include "kestrum/AttributionManager.h"
#include "kestrum/I18nElement.h"
#include "kestrum/I18nManager.h"
#include "kestrum/I18nResourcesManager.h"
#include "kestrum/LangSelector.h"
#include "kestrum/MmpManager.h"
#include "kestrum/OvConfig.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvInvertedToggle.h"
#include "kestrum/OvManager.h"
#include "kestrum/OvPlaceholderImage.h"
#include "kestrum/OvText.h"
#include "kestrum/RequestManager.h"
#include "kestrum/SettingManager.h"
#include "kestrum/SettingsDebugWindow.h"
#include "kestrum/SettingsWindow.h"
#include "kestrum/SocialSdkManager.h"
#include "sdk/ads/AdStandInView.h"

namespace kestrum {

void RegisterKestrumComponents(hf::ComponentRegistry& r) {
    r.Register<OvManager>();
    r.Register<OvDataManager>();
    r.Register<ABTestingManager>();
    r.Register<AdsManager>();
    r.Register<AnalyticsManager>();
    r.Register<RequestManager>();
    r.Register<MmpManager>();
    r.Register<AttributionManager>();
    r.Register<SocialSdkManager>();
    r.Register<I18nManager>();
    r.Register<I18nResourcesManager>();
    r.Register<I18nElement>();
    r.Register<LangSelector>();
    r.Register<OvText>();
    r.Register<OvRichText>();
    r.Register<OvPlaceholderImage>();
    r.Register<SettingManager>();
    // The game has a settings window of its own.
    r.Register<SettingsWindow>("OvSettingsWindow");
    r.Register<SettingsDebugWindow>();
    r.Register<OvInvertedToggle>();
    // This view comes from the sdk namespace rather than from the layer, but it is registered
    // along with the layer's components.
    r.Register<sdk::AdStandInView>();
}

// The data kinds are registered under the text that an asset carries in its "type" field, as in
// {"type": "I18nTable"}, so changing a string here also means changing the assets. Flags have no
// line because OvFlagSprite is only another name for hf::Sprite.
void RegisterKestrumContent(hf::AssetStore& store) {
    RegisterKestrumComponents(store.Components());
    store.RegisterData<OvConfig>("OvConfig");
    store.RegisterData<I18nTable>("I18nTable");
}

}  // namespace kestrum
