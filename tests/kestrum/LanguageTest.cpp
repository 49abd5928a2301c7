/*
 * Checks how the layer picks a language, looks up texts and flags, and refreshes labels when the
 * choice changes. The first launch starts from the device's language and stores the choice, which
 * later launches read instead. The label tests add small templates to the assets copy before the
 * launch and instantiate them afterwards, since a label takes its text from the running layer.
 */
#include <gtest/gtest.h>

#include "KestrumFixture.h"
#include "engine/assets/Instantiate.h"
#include "kestrum/I18nElement.h"
#include "kestrum/I18nManager.h"
#include "kestrum/LangSelector.h"
#include "kestrum/OvPlaceholderImage.h"
#include "kestrum/OvText.h"

namespace kestrum::test {
namespace {

class Language : public KestrumTest {};

TEST_F(Language, TheFirstLaunchTakesTheSystemLanguageAndLaterLaunchesKeepTheChoice) {
    struct Case {
        const char* system;
        const char* code;
    } cases[] = {{"French", "FR"}, {"Catalan", "ES"}, {"Ukrainian", "RU"},        {"Hindi", "EN"},
                 {"", "EN"},       {"German", "DE"},  {"ChineseSimplified", "ZH"}};
    // Some languages share a table, such as Catalan with ES and Ukrainian with RU; one without a
    // mapping, such as Hindi, falls back to EN.
    for (auto& c : cases) EXPECT_EQ(I18nManager::LanguageCodeFor(c.system), c.code) << c.system;
    device.language = "German";
    Launch();
    EXPECT_EQ(Ov().i18nManager->GetLanguage(), "DE");
    EXPECT_EQ(Ov().i18nManager->GetString("SETTINGS_LANGUAGE"), "Sprache");
    // Differs from the stored DE, so a relaunch that asked the device again would show.
    device.language = "French";
    Relaunch();
    EXPECT_EQ(Ov().i18nManager->GetLanguage(), "DE");
}

TEST_F(Language, BaseTablesFillTheGapsAndMissingKeysReadAsThemselves) {
    device.language = "French";
    Launch();
    I18nManager& i18n = *Ov().i18nManager;
    EXPECT_EQ(i18n.GetString("SETTINGS_TITLE"), "Paramètres");
    EXPECT_EQ(i18n.GetString("CANCEL"), "Annuler");  // from I18nBase/FR
    ExpectError("[OvManager.i18nManager] Couldn't find the FR translation for \"NO_SUCH_KEY\"");
    EXPECT_EQ(i18n.GetString("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(Language, AStoredLanguageWithoutATableReadsEnglishLikeItsFlag) {
    // Goes into `saved` and is then copied to the live values, as if an earlier run had stored it.
    store.saved["LANGUAGE1"] = std::string("JA");
    store.Relaunch();
    Launch();
    I18nManager& i18n = *Ov().i18nManager;
    EXPECT_EQ(i18n.GetLanguage(), "EN");
    EXPECT_EQ(i18n.GetString("SETTINGS_TITLE"), "Settings");
    ASSERT_NE(i18n.GetCurrentSprite(), nullptr);
    EXPECT_EQ(i18n.GetCurrentSprite()->Name(), "Sprites/I18n/EN");
    // The fallback to EN is not written back.
    EXPECT_EQ(StoredString("LANGUAGE1"), "JA");
}

TEST_F(Language, EveryShippedLanguageHasItsTableAndFlag) {
    Launch();
    I18nResourcesManager& resources = *Ov().i18nManager->i18NResourcesManager;
    for (const char* code : {"EN", "FR", "DE", "ES", "RU"}) {
        const auto* table = resources.GetStrings(code);
        ASSERT_NE(table, nullptr) << code;
        // Equal sizes catch a key missing from one table; the key names themselves are not
        // compared.
        EXPECT_EQ(table->size(), resources.GetStrings("EN")->size()) << code;
        EXPECT_NE(resources.GetSprite(code), nullptr) << code;
    }
}

class Labels : public KestrumTest {
protected:
    // Has to fill `extraAssets` before `Launch` writes them. `LoadTemplate` takes the name without
    // `.json`, and `icon` names the child that shows the flag.
    void SetUp() override {
        KestrumTest::SetUp();
        extraAssets["Tests/Title.json"] = R"({"components": [{"type": "OvText"},
            {"type": "I18nElement", "_key": "SETTINGS_TITLE"}]})";
        extraAssets["Tests/Broken.json"] = R"({"components": [{"type": "OvText"},
            {"type": "I18nElement", "_key": "SETTINGS_TITLE", "usingRichText": true}]})";
        extraAssets["Tests/LangButton.json"] = R"({"components": [{"type": "LangSelector", "icon": "Flag"}],
            "children": [{"name": "Flag", "components": [{"type": "OvPlaceholderImage"}]}]})";
    }
};

TEST_F(Labels, AChoiceRelabelsTheTextsAndTellsItsListeners) {
    Launch();
    hf::SceneObject& label = hf::Instantiate(Assets().LoadTemplate("Tests/Title"));
    OvText& text = *label.GetComponent<OvText>();
    EXPECT_EQ(text.text, "Settings");

    LangSelector& selector =
        *hf::Instantiate(Assets().LoadTemplate("Tests/LangButton")).GetComponent<LangSelector>();
    int changes = 0, chosen = 0;
    Ov().i18nManager->onChange.Connect([&] { ++changes; });
    // `Init` sets the flag and the callback but leaves the language alone; `Click` then stores RU,
    // relabels the text and tells both listeners once.
    selector.Init("RU", [&] { ++chosen; });
    EXPECT_EQ(selector.icon->sprite, "Sprites/I18n/RU");
    selector.Click();
    EXPECT_EQ(text.text, "Настройки");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(StoredString("LANGUAGE1"), "RU");
    // A destroyed label is forgotten.
    label.Destroy();
    Step();
    // This relabelling must pass over the destroyed label while the other listener still hears of
    // the change.
    Ov().i18nManager->SetLanguage("EN");
    EXPECT_EQ(changes, 2);
}

TEST_F(Labels, ALabelWithoutItsTextComponentLogsIt) {
    Launch();
    // The template differs from the working one by `usingRichText`, for which its `OvText` is not
    // the component looked for.
    ExpectError("Text component not found for translation");
    hf::Instantiate(Assets().LoadTemplate("Tests/Broken"));
}

}  // namespace
}  // namespace kestrum::test
