/*
 * Ties one button to one language: Init picks the flag and stores a handler, and Click runs that
 * handler.
 */
#include "kestrum/LangSelector.h"

#include "engine/assets/Fields.h"
#include "kestrum/I18nManager.h"
#include "kestrum/OvManager.h"
#include "kestrum/OvPlaceholderImage.h"

namespace kestrum {

void LangSelector::Describe(hf::Fields& f) {
    f.Optional("icon", icon);
    f.Action("Click", this, &LangSelector::Click);
}

void LangSelector::Init(const std::string& lang, std::function<void()> onChoose) {
    _lang = lang;
    OvManager* root = BaseManager::OVMANAGER;
    if (auto* image = icon.TryGet()) {
        // Without a root, a language manager or a flag, the sprite name becomes empty, which also
        // replaces a flag set by an earlier Init.
        auto flag = root && root->i18nManager ? root->i18nManager->GetLangSprite(lang) : nullptr;
        image->sprite = flag ? flag->Name() : std::string();
    }
    _onClick = [lang, onChoose = std::move(onChoose)] {
        // The root is looked up again at click time, because the one seen by Init may be gone by
        // then. The language is set before onChoose runs, so the callback already sees the new
        // choice.
        OvManager* manager = BaseManager::OVMANAGER;
        if (manager && manager->i18nManager) manager->i18nManager->SetLanguage(lang);
        if (onChoose) onChoose();
    };
}

// Does nothing until Init has stored a handler.
void LangSelector::Click() {
    if (_onClick) _onClick();
}

}  // namespace kestrum
