/*
 * Sets facts on an hf::TestPlatform by hand and checks what the editor, Android and iOS services
 * make of them. The services take the platform by reference, and one platform can serve several of
 * them at once. In the two device tests the facts change after the services are built, so an
 * answer kept from construction would fail.
 */
#include <gtest/gtest.h>

#include "engine/platform/TestPlatform.h"
#include "game/device/AppInfoService.h"
#include "game/device/DeviceDataService.h"

namespace hive {
namespace {

TEST(DeviceData, NetworkFacts) {
    hf::TestPlatform p;
    EditorDeviceDataService d(p);
    struct Case {
        hf::NetworkReachability reach;
        bool internet, wifi;
    } cases[] = {{hf::NetworkReachability::NotReachable, false, false},
                 {hf::NetworkReachability::ViaCarrierDataNetwork, true, false},
                 {hf::NetworkReachability::ViaLocalAreaNetwork, true, true}};
    for (auto& c : cases) {
        p.facts.reachability = c.reach;
        EXPECT_EQ(d.IsInternetEnabled(), c.internet);
        EXPECT_EQ(d.IsWifiEnabled(), c.wifi);
    }
}

TEST(DeviceData, SystemVersionByPlatform) {
    hf::TestPlatform p;
    AndroidDeviceDataService android(p);
    IOSDeviceDataService ios(p);
    EditorDeviceDataService editor(p);
    // Every service gets every string, including those of another system. Android answers with its
    // name and the last word, so "iOS 17.2.1 build 4" gives "Android 4". iOS picks the version
    // number, 17.2.1 and not the build's 4, and falls back to the last word when there is no
    // number.
    struct Case {
        std::string os, android, ios, editor;
    } cases[] = {
        {"Android OS 13 / API-33", "Android API-33", "13", "editor_Android OS 13 / API-33"},
        {"iOS 17.2.1 build 4", "Android 4", "17.2.1", "editor_iOS 17.2.1 build 4"},
        {"iPhone OS unknown", "Android unknown", "unknown", "editor_iPhone OS unknown"},
        {"Linux", "Android Linux", "Linux", "editor_Linux"},
    };
    for (auto& c : cases) {
        p.facts.operatingSystem = c.os;
        EXPECT_EQ(android.OperatingSystemVersion(), c.android);
        EXPECT_EQ(ios.OperatingSystemVersion(), c.ios);
        EXPECT_EQ(editor.OperatingSystemVersion(), c.editor);
    }
    EXPECT_EQ(android.Platform(), "android");
    EXPECT_EQ(ios.Platform(), "ios");
    EXPECT_EQ(editor.Platform(), "editor");
}

TEST(AppInfo, IdentityAndWhatNoPlatformSupplies) {
    hf::TestPlatform p;
    p.facts.applicationId = "com.example";
    p.facts.version = "1.2.3";
    p.facts.engineVersion = "engine";
    EditorAppInfoService editor(p);
    AndroidAppInfoService android(p);
    EXPECT_EQ(editor.BundleId(), "com.example");
    EXPECT_EQ(editor.AppVersion(), "1.2.3");
    EXPECT_EQ(editor.EngineVersion(), "engine");
    EXPECT_EQ(editor.BuildNumber(), "");
    // The same question may be answered on one platform and throw on another, so callers must not
    // assume a build number exists.
    EXPECT_THROW(android.BuildNumber(), hf::InvalidOperationError);
    EXPECT_THROW(editor.SDKVersion(), hf::InvalidOperationError);
}

}  // namespace
}  // namespace hive
