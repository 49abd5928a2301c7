#pragma once
// The layer's language: chosen once from the system language, stored, and applied to its texts.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "kestrum/BaseManager.h"
#include "kestrum/I18nResourcesManager.h"

namespace kestrum {

class I18nElement;

/// Chooses and stores the language, looks up texts and re-labels the registered texts on a change.
class I18nManager : public BaseManager {
public:
    hf::Ref<I18nResourcesManager> i18NResourcesManager;
    hf::Signal<> onChange;

    /// The code of a system language by its English name; "EN" for any language without a table entry.
    static std::string LanguageCodeFor(const std::string& systemLanguage);

    void Describe(hf::Fields& fields) override;
    void OnCreated() override;

    /// The stored language when it has a string table, else "EN".
    std::string GetLanguage();
    void SetLanguage(const std::string& lang);
    /// The text of `key` in the current language; the key itself when it has none.
    std::string GetString(const std::string& key, const hf::SceneObject* context = nullptr);
    std::shared_ptr<const OvFlagSprite> GetLangSprite(const std::string& lang) const;
    std::shared_ptr<const OvFlagSprite> GetCurrentSprite();
    void AddElement(I18nElement* element);
    void DelElement(I18nElement* element);

private:
    std::vector<hf::Ref<I18nElement>> _elements;
};

}  // namespace kestrum
