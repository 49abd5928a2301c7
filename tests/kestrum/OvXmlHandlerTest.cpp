/*
 * Runs OvXmlHandler's element operations against a small Android manifest written to a temporary
 * folder. Edits go through UpdateDocument, which hands a callback the parsed document and its
 * root. The result is then checked by loading the same file again, so an edit that stayed in
 * memory would fail. A log listener gathers error messages for the whole test, which lets a test
 * require either silence or one exact message.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "kestrum/OvXmlHandler.h"
#include "support/RuntimeFixture.h"

namespace kestrum::test {
namespace {

class XmlHandler : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback holds this fixture's address, so TearDown has to remove it before the
        // fixture goes away.
        _listener = hf::Log::AddListener([this](hf::LogLevel level, std::string_view m) {
            if (level == hf::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override { hf::Log::RemoveListener(_listener); }
    std::filesystem::path Manifest() {
        auto file = _folder.Path() / "AndroidManifest.xml";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is returned.
        std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<manifest xmlns:android="http://schemas.android.com/apk/res/android" package="com.hive.fall">
    <uses-permission android:name="android.permission.INTERNET"/>
    <application android:label="Hivefall">
        <activity android:name="Main"/>
    </application>
</manifest>)";
        return file;
    }
    static OvXmlAttribute Android(std::string name, std::string value) {
        return {std::move(name), OvAttributeType::Android, "Android", std::move(value)};
    }
    std::vector<std::string> errors;

private:
    hf::test::TempFolder _folder;
    int _listener = 0;
};

TEST_F(XmlHandler, ElementsAreAddedOnceUpdatedAndRemoved) {
    auto file = Manifest();
    OvXmlElement permission{
        "", "uses-permission", {Android("name", "android.permission.ACCESS_NETWORK_STATE")}};
    OvXmlElement meta{"/manifest/application", "meta-data", {Android("name", "ads.app_id")}};
    // An ASSERT inside a lambda leaves only the lambda, so after a failed update the test body
    // still goes on to its later checks.
    auto edit = [&](const std::function<void(OvXmlDocument&, OvXmlNode)>& fn) {
        ASSERT_TRUE(OvXmlHandler::UpdateDocument(file, fn));
    };
    edit([&](OvXmlDocument& doc, OvXmlNode root) {
        // The second pass meets the element added by the first and must not add a twin.
        for (int i = 0; i < 2; ++i) OvXmlHandler::CreateElement(doc, root, permission, false);
        OvXmlNode application = OvXmlHandler::GetElementRoot(doc, meta);
        ASSERT_TRUE(application);
        OvXmlHandler::UpdateElement(doc, application, meta, {Android("value", "app-1")}, true);
        // No meta-data element exists before the first call, which writes app-1. This call matches
        // it by tag and android:name and replaces the value with app-2.
        OvXmlHandler::UpdateElement(doc, application, meta, {Android("value", "app-2")}, false);
    });
    OvXmlDocument doc;
    ASSERT_TRUE(doc.Load(file));
    std::string text = doc.Text();
    size_t first = text.find("ACCESS_NETWORK_STATE");
    EXPECT_NE(first, std::string::npos);
    // Searching from one character past the first hit finds a duplicate if there is one.
    EXPECT_EQ(text.find("ACCESS_NETWORK_STATE", first + 1), std::string::npos);
    EXPECT_LT(text.find("INTERNET"), first);  // after the last element of its name
    // The whole tag is compared, so attribute order and the space before the slash count too.
    EXPECT_NE(text.find(R"(<meta-data android:name="ads.app_id" android:value="app-2" />)"),
              std::string::npos);

    edit([&](OvXmlDocument&, OvXmlNode root) { OvXmlHandler::DeleteNode(root, permission); });
    ASSERT_TRUE(doc.Load(file));
    EXPECT_EQ(doc.Text().find("ACCESS_NETWORK_STATE"), std::string::npos);
    EXPECT_NE(doc.Text().find("INTERNET"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(XmlHandler, ARootPathMustStartWithASlash) {
    auto file = Manifest();
    OvXmlDocument doc;
    ASSERT_TRUE(doc.Load(file));
    EXPECT_FALSE(OvXmlHandler::GetElementRoot(doc, OvXmlElement{"manifest/application", "meta-data", {}}));
    EXPECT_EQ(errors, std::vector<std::string>{"Root Path must start with a'/'"});
    // The prefix comes from the attribute type, since the namespace field is empty in both cases.
    EXPECT_EQ(OvXmlAttribute({"tools", OvAttributeType::Xmlns, "", ""}).QualifiedName(), "xmlns:tools");
    EXPECT_EQ(OvXmlAttribute({"node", OvAttributeType::Tools, "", ""}).QualifiedName(), "tools:node");
}

}  // namespace
}  // namespace kestrum::test
