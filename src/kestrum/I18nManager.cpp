/*
 * Keeps the chosen language in the stored data and serves texts and flags for it. At creation a
 * language is picked from the device if none is stored yet. SetLanguage stores the new code,
 * relabels the registered elements and then signals onChange. Current texts and flags are looked
 * up through GetLanguage, so both fall back to English together.
 */
#include "kestrum/I18nManager.h"

#include <algorithm>
#include <map>

#include "engine/assets/Fields.h"
#include "kestrum/I18nElement.h"
#include "kestrum/OvBootstrapper.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvManager.h"

namespace kestrum {

// Some languages borrow another's code: Catalan and Basque give "ES", Ukrainian and Belarusian
// "RU". Names must match exactly, case included, so "french" gives "EN".
std::string I18nManager::LanguageCodeFor(const std::string& systemLanguage) {
    static const std::map<std::string, std::string> codes{
        {"Afrikaans", "AF"},
        {"Arabic", "AR"},
        {"Basque", "ES"},
        {"Belarusian", "RU"},
        {"Bulgarian", "BG"},
        {"Catalan", "ES"},
        {"Chinese", "ZH"},
        {"Czech", "CS"},
        {"Danish", "DA"},
        {"Dutch", "NL"},
        {"English", "EN"},
        {"Estonian", "ET"},
        {"Faroese", "FO"},
        {"Finnish", "FI"},
        {"French", "FR"},
        {"German", "DE"},
        {"Greek", "EL"},
        {"Hebrew", "IW"},
        {"Hungarian", "HU"},
        {"Icelandic", "IS"},
        {"Indonesian", "IN"},
        {"Italian", "IT"},
        {"Japanese", "JA"},
        {"Korean", "KO"},
        {"Latvian", "LV"},
        {"Lithuanian", "LT"},
        {"Norwegian", "NO"},
        {"Polish", "PL"},
        {"Portuguese", "PT"},
        {"Romanian", "RO"},
        {"Russian", "RU"},
        {"SerboCroatian", "SH"},
        {"Slovak", "SK"},
        {"Slovenian", "SL"},
        {"Spanish", "ES"},
        {"Swedish", "SV"},
        {"Thai", "TH"},
        {"Turkish", "TR"},
        {"Ukrainian", "RU"},
        {"Vietnamese", "VI"},
        {"ChineseSimplified", "ZH"},
        {"ChineseTraditional", "ZH"},
    };
    auto it = codes.find(systemLanguage);
    return it == codes.end() ? "EN" : it->second;
}

void I18nManager::Describe(hf::Fields& f) {
    f.Optional("i18NResourcesManager", i18NResourcesManager);
}

void I18nManager::OnCreated() {
    OvManager* root = Root();
    if (!root) return;
    root->i18nManager = this;
    // A stored choice wins over the device's language, so a later start does not overwrite it.
    if (ADataManager::HasKey(OvDataManager::LANGUAGE)) return;
    auto* device = OvBootstrapper::Services().device;
    SetLanguage(LanguageCodeFor(device ? device->SystemLanguage() : std::string()));
}

// The fallback does not change the stored code, which takes effect as soon as its table exists.
std::string I18nManager::GetLanguage() {
    std::string lang = ADataManager::GetString(OvDataManager::LANGUAGE, "EN");
    auto* resources = i18NResourcesManager.TryGet();
    if (resources && resources->GetStrings(lang)) return lang;
    return "EN";
}

void I18nManager::SetLanguage(const std::string& lang) {
    // Stored first, because Label reads the language back through GetString.
    ADataManager::SetString(OvDataManager::LANGUAGE, lang);
    // The loop runs over a copy, so an element added or removed meanwhile cannot invalidate the
    // iteration.
    auto elements = _elements;
    for (auto& ref : elements)
        if (auto* element = ref.TryGet()) element->Label();
    // Comes last, so listeners find the registered texts already relabelled.
    onChange();
}

std::string I18nManager::GetString(const std::string& key, const hf::SceneObject* context) {
    auto* resources = i18NResourcesManager.TryGet();
    if (!resources) return key;
    // The same language as the flag: a stored language without a table reads English.
    std::string text = resources->GetString(key, GetLanguage(), context);
    return text.empty() ? key : text;
}

std::shared_ptr<const OvFlagSprite> I18nManager::GetLangSprite(const std::string& lang) const {
    auto* resources = i18NResourcesManager.TryGet();
    return resources ? resources->GetSprite(lang) : nullptr;
}

std::shared_ptr<const OvFlagSprite> I18nManager::GetCurrentSprite() {
    return GetLangSprite(GetLanguage());
}

void I18nManager::AddElement(I18nElement* element) {
    _elements.emplace_back(element);
}

// Also sweeps out references whose element is gone. The element may be in the middle of its
// destruction, so only its address is compared.
void I18nManager::DelElement(I18nElement* element) {
    std::erase_if(_elements, [element](const hf::Ref<I18nElement>& r) {
        return !r.IsAlive() || r.RawUnchecked() == element;
    });
}

}  // namespace kestrum
