/*
 * Checks the platform layer through a TestPlatform: the reported system, the advertising id, the
 * filter on opened addresses and the naming of languages. The fixture registers it as the
 * runtime's IPlatform, so a test can change its public fields and see the effect through the
 * interface.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include "engine/platform/TestPlatform.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

class PlatformTest : public test::RuntimeTest {
protected:
    TestPlatform& AddPlatform() {
        return static_cast<TestPlatform&>(
            Rt().AddModule<IPlatform>(std::make_unique<TestPlatform>(), module_order::Platform));
    }
};

TEST_F(PlatformTest, ATestPlatformCanReportAndroidOrIos) {
    TestPlatform& platform = AddPlatform();
    // The same object as platform, seen as the game sees it; changes made below show at once.
    IPlatform& seen = Rt().Module<IPlatform>();
    EXPECT_EQ(seen.Platform(), RuntimePlatform::Editor);
    platform.platform = RuntimePlatform::Android;
    platform.facts.operatingSystem = "Android OS 13 / API-33";
    EXPECT_EQ(PlatformName(seen.Platform()), "android");
    EXPECT_EQ(seen.Device().operatingSystem, "Android OS 13 / API-33");
    platform.platform = RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(PlatformName(seen.Platform()), "ios");
}

TEST_F(PlatformTest, TheAdvertisingIdAnswersOnALaterFrame) {
    TestPlatform& platform = AddPlatform();
    platform.advertisingAnswer.advertisingId = "ad-1";
    std::vector<std::string> answers;
    platform.RequestAdvertisingId([&](const AdvertisingIdAnswer& a) { answers.push_back(a.advertisingId); });
    EXPECT_TRUE(answers.empty());
    // The request only queues the answer; this step delivers it, and the next must not deliver it
    // again.
    Step();
    EXPECT_EQ(answers, std::vector<std::string>{"ad-1"});
    Step();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PlatformTest, OnlyHttpAndHttpsAddressesAreOpened) {
    TestPlatform& platform = AddPlatform();
    // The scheme may be in either case but needs something after it, and a space or quote refuses
    // the whole address. Accepted ones are kept in order and unchanged, so HTTP stays in capitals.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"", false},
    };
    std::vector<std::string> opened;
    for (auto [url, ok] : cases) {
        EXPECT_EQ(platform.OpenUrl(url), ok) << url;
        if (ok) opened.emplace_back(url);
    }
    EXPECT_EQ(platform.openedUrls, opened);
}

// Only the part before the region counts, in either case: pt_BR.UTF-8 is read as pt, FR-ca as fr.
// The C locale and an empty code give Unknown, not an empty name.
TEST(LanguageName, NamesTheLanguageOfACode) {
    EXPECT_EQ(LanguageName("en"), "English");
    EXPECT_EQ(LanguageName("pt_BR.UTF-8"), "Portuguese");
    EXPECT_EQ(LanguageName("FR-ca"), "French");
    EXPECT_EQ(LanguageName("nb"), "Norwegian");
    EXPECT_EQ(LanguageName("C"), "Unknown");
    EXPECT_EQ(LanguageName(""), "Unknown");
}

}  // namespace
}  // namespace hf
