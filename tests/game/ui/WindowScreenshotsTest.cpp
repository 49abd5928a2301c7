/*
 * Renders three windows at two screen sizes in an offscreen GL context and samples pixels to see
 * that the panel is drawn and the ground around it dimmed. Each pass opens a window, runs its
 * opening animation, clears to a plain ground colour, draws, reads back and destroys the window.
 * Saving pictures is an extra that the checks don't depend on.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Instantiate.h"
#include "support/OffscreenContext.h"
#include "game/ui/UiGameFixture.h"
#include "game/ui/windows/InfoWindow.h"
#include "game/ui/windows/NewWeaponWindow.h"

namespace hive::test {
namespace {

class WindowScreenshotsTest : public UiGameTest {};

// Draws each window over the colony's ground at a phone's and a wide screen's shape; with HF_UI_SHOTS set
// the pictures are saved there for a look.
TEST_F(WindowScreenshotsTest, WindowsDrawTheirPanelOverADimmedScreen) {
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const char* dir = std::getenv("HF_UI_SHOTS");
    Build();
    _vibrations.enabled = false;  // one switch shows its off look
    for (auto [w, h] : {std::pair{540, 1180}, std::pair{1080, 1920}}) {
        auto gl = hf::test::OffscreenContext::Open(w, h);
        ASSERT_TRUE(gl) << "no GL ES 3 context here";
        _ui->SetScreen(hf::ScreenMetrics::ForWindow(w, h));
        for (const char* name : {"SettingsWindow", "InfoWindow", "NewWeaponWindow"}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(w) + "x" + std::to_string(h));
            std::string file = name;
            hf::SceneObject* window = nullptr;
            if (file == "SettingsWindow") {
                window = &_windows->Open(WindowTypeId::SettingsWindow).Object();
            } else if (file == "NewWeaponWindow") {
                window = &_windows->Open(WindowTypeId::NewWeaponWindow).Object();
                window->GetComponent<NewWeaponWindow>()->Init(StaticData().ForWeapon(WeaponTypeID::Ak47), {});
            } else {
                // This window is instantiated from its template instead of opened by id, so the
                // parent and the container for injection are given here.
                hf::InstantiateOptions options;
                options.parent = &UiRootObject();
                options.resolver = &_container;
                window = &hf::Instantiate(_assets->LoadTemplate("UI/Windows/InfoWindow"), options);
                window->GetComponent<InfoWindow>()->Init({});
            }
            StepSeconds(0.3);
            gl->Clear(0.40f, 0.46f, 0.55f);
            _ui->Draw({w, h});
            if (dir)
                gl->SavePng(std::filesystem::path(dir) /
                            (file + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
            // Deep navy on the panel's left side, half-way up; the dimmed ground beyond the panel's edge.
            auto px = gl->ReadPixels();
            // Turns interface units into an index into four-byte pixels: at width 540, pixel (10,
            // 2) starts at (2 * 540 + 10) * 4 = 4360.
            auto at = [&](float unitsX, float unitsY) {
                hf::Vec2 p = _ui->Screen().UnitsToPixels({unitsX, unitsY});
                size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x)) * 4;
                return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
            };
            hf::Vec2 screen = _ui->ScreenUnits();
            auto panel = at(screen.x / 2 - 380, screen.y / 2 - 60);
            EXPECT_LT(panel[0], 60);
            EXPECT_GT(panel[2], panel[0]);
            auto dimmed = at(screen.x / 2, 40);
            // The ground's green is 0.46 * 255, about 117; dimming must bring it below half, about
            // 58.
            EXPECT_LT(dimmed[1], 0.46f * 255 * 0.5f);
            window->Destroy();
            // Completes the destroy, so that the next window is drawn without this one.
            Step();
        }
    }
}

}  // namespace
}  // namespace hive::test
