/*
 * Ties one text component to the language manager. On creation it finds the text, labels it and
 * registers itself, so that the manager can call Label again when the language changes; on
 * destruction it takes itself off the list.
 */
#include "kestrum/I18nElement.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "kestrum/I18nManager.h"
#include "kestrum/OvManager.h"
#include "kestrum/OvText.h"

namespace kestrum {

void I18nElement::Describe(hf::Fields& f) {
    f.Optional("_key", _key);
    f.Optional("usingRichText", usingRichText);
}

void I18nElement::OnCreated() {
    // OvRichText is itself an OvText, so the plain search has to skip it. Among several plain
    // texts the last one is kept.
    if (usingRichText)
        _richText = Object().GetComponent<OvRichText>();
    else
        for (auto* t : Object().GetComponents<OvText>())
            if (!dynamic_cast<OvRichText*>(t)) _text = t;
    if (!(usingRichText ? _richText : _text)) {
        hf::Log::Error("Text component not found for translation");
        return;
    }
    Label();
    OvManager* root = OvManager::instance;
    if (root && root->i18nManager) {
        root->i18nManager->AddElement(this);
        _registered = true;
    }
}

void I18nElement::OnDestroyed() {
    OvManager* root = OvManager::instance;
    if (!_registered || !root || !root->i18nManager || root->i18nManager->isQuitting) return;
    root->i18nManager->DelElement(this);
}

void I18nElement::Label() {
    OvText* target = (usingRichText ? _richText : _text).TryGet();
    if (!target) return;
    OvManager* root = OvManager::instance;
    // Without a language manager the raw key is shown.
    target->text = root && root->i18nManager ? root->i18nManager->GetString(_key, &Object()) : _key;
}

}  // namespace kestrum
