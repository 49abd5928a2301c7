/*
 * Loads the text tables once and looks texts up by language and key. EnsureLoaded reads the table
 * of each language and then fills its gaps from the base table of the same code. GetStrings calls
 * it first, so a lookup works even before OnCreated has run. Flag sprites are requested
 * separately, by language code.
 */
#include "kestrum/I18nResourcesManager.h"

#include "engine/core/Log.h"
#include "kestrum/AResourcesManager.h"
#include "kestrum/OvDataManager.h"

namespace kestrum {

void I18nTable::Describe(hf::Fields& f) {
    f.Required("texts", texts);
}

void I18nResourcesManager::OnCreated() {
    EnsureLoaded();
}

void I18nResourcesManager::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    for (auto& [code, table] : AResourcesManager::LoadDictionary<I18nTable>(TablesPath))
        i18ns[code] = table->texts;
    // Only languages found by the first loop are visited, so a base table alone does not add a
    // language.
    for (auto& [code, texts] : i18ns) {
        auto base = AResourcesManager::Load<I18nTable>(BaseTablesPath + code);
        if (!base) continue;
        for (auto& [key, text] : base->texts) texts.emplace(key, text);  // keeps the language's own text
    }
}

const std::map<std::string, std::string>* I18nResourcesManager::GetStrings(const std::string& lang) {
    EnsureLoaded();
    auto it = i18ns.find(lang);
    return it == i18ns.end() ? nullptr : &it->second;
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& lang,
                                            const hf::SceneObject* context) {
    const auto* table = GetStrings(lang);
    if (table) {
        if (auto it = table->find(key); it != table->end()) return it->second;
    }
    // A missing or empty table returns the key silently; an error is logged only when the table
    // has texts but lacks this one.
    if (table && !table->empty()) {
        std::string stored = ADataManager::GetString(OvDataManager::LANGUAGE, "EN");
        hf::Log::Error("[OvManager.i18nManager] Couldn't find the {} translation for \"{}\"{}", stored, key,
                       context ? " (" + context->Path() + ")" : std::string());
    }
    return key;
}

std::shared_ptr<const OvFlagSprite> I18nResourcesManager::GetSprite(const std::string& lang) const {
    return AResourcesManager::Load<OvFlagSprite>(FlagsPath + lang, ".svg");
}

}  // namespace kestrum

namespace hf {

void FieldCodec<std::map<std::string, std::string>>::Read(const DataNode& n,
                                                          std::map<std::string, std::string>& v,
                                                          LoadContext&) {
    if (!n.IsObject()) throw FieldError(n.Key(), "expected an object of texts by key, found " + n.Dump());
    // Cleared so that a repeated read replaces the old texts instead of mixing with them.
    v.clear();
    for (auto& key : n.Keys()) v[key] = n[key].String();
}

}  // namespace hf
