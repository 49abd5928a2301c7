/*
 * Renders the level's display and its windows through an offscreen GL context at two window sizes,
 * and compares one pixel of each picture with the clear colour. The level is built once; each view
 * is then made over it, advanced in time, drawn, read back and destroyed before the next one. The
 * perks, the wallet and the loop's level data are shared by the views, so what is granted before
 * the loops holds for all of them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/OffscreenContext.h"
#include "game/ui/HudTestSupport.h"
#include "game/ui/hud/ExperienceProgressBar.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/perks/PerkCollectWindow.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/VictoryWindow.h"

namespace hive::test {
namespace {

class HudScreenshotsTest : public HudTest {
protected:
    // Makes `chains` the sole content of the level's perk drop table, with the same value of 10
    // for each. Both lists are emptied first, so a second call replaces the offer of the first
    // instead of adding to it. The edit goes to the loop's own `level`, which outlasts a window
    // and so has to be set again for the next offer.
    void OfferOnly(std::vector<PerkChainTypeID> chains) {
        auto& drop = _loop->level.PerkDropConfig;
        drop.Override.clear();
        drop.Default.Datas.clear();
        for (PerkChainTypeID chain : chains) drop.Default.Datas.push_back({chain, 10});
    }
};

// Draws the display mid-level and each level window over the colony's ground at a phone's and a wide
// screen's shape; with HF_UI_SHOTS set the pictures are saved there for a look.
TEST_F(HudScreenshotsTest, TheDisplayAndTheLevelWindowsDraw) {
    // The last argument 0 keeps a driver that the environment already names. It has to be set
    // before the first context opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const char* dir = std::getenv("HF_UI_SHOTS");
    BuildLevel();
    Rt().SetTimeScale(0);
    for (PerkChainTypeID chain : {PerkChainTypeID::Damage, PerkChainTypeID::MoveSpeed})
        _loop->perks->AddPerk(PerkOf(chain, 1));
    // Level 2 goes on top of the level 1 added in the loop above, so this chain stands further on
    // than the others.
    _loop->perks->AddPerk(PerkOf(PerkChainTypeID::Damage, 2));
    _loop->perks->AddPerk(PerkOf(PerkChainTypeID::Blades, 1));
    _loop->wallet->Add(CurrencyTypeID::Coin, 128);
    for (auto [w, h] : {std::pair{540, 1180}, std::pair{1080, 1920}}) {
        auto gl = hf::test::OffscreenContext::Open(w, h);
        // A failed open fails the test and leaves it here, since nothing below can draw without a
        // context.
        ASSERT_TRUE(gl) << "no GL ES 3 context here";
        _ui->SetScreen(hf::ScreenMetrics::ForWindow(w, h));
        for (const char* name : {"GameHud", "PerkCollectWindow", "PerkCollectWindowShort", "PauseWindow",
                                 "VictoryWindow", "LoseWindow"}) {
            std::string file = name;
            SCOPED_TRACE(file + " " + std::to_string(w) + "x" + std::to_string(h));
            hf::SceneObject* shown = nullptr;
            if (file == "GameHud") {
                auto& hud = *Make("Hud/GameHud").GetComponent<GameHud>();
                hud.Init();
                _loop->notifications->ShowNotification({"Burn out the hive!", 5});
                hud.ExperienceBar().OnExperienceChanged(0.62f);
                shown = &hud.Object();
            } else if (file.rfind("PerkCollectWindow", 0) == 0) {
                // Both names that begin with PerkCollectWindow open the same window type and
                // differ in the offer alone: three chains or a single one. The offer is in place
                // before the window is opened.
                if (file == "PerkCollectWindow")
                    OfferOnly({PerkChainTypeID::Damage, PerkChainTypeID::FireTempo, PerkChainTypeID::Dron});
                else
                    OfferOnly({PerkChainTypeID::Ricochet});
                auto& window = Open<PerkCollectWindow>(WindowTypeId::PerkCollectWindow);
                window.Init();
                shown = &window.Object();
            } else if (file == "PauseWindow") {
                auto& window = Open<PauseWindow>(WindowTypeId::PauseWindow);
                window.Init();
                shown = &window.Object();
            } else if (file == "VictoryWindow") {
                auto& window = Open<VictoryWindow>(WindowTypeId::VictoryWindow);
                window.Init({240, 3});
                shown = &window.Object();
            } else {
                auto& window = Open<LoseWindow>(WindowTypeId::LoseWindow);
                window.Init({64, 0});
                shown = &window.Object();
            }
            StepSeconds(file == "GameHud" ? 2.0 : 3.0);
            gl->Clear(0.40f, 0.46f, 0.55f);
            _ui->Draw({w, h});
            if (dir)
                gl->SavePng(std::filesystem::path(dir) /
                            (file + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
            // Something of the display stands out from the plain ground at the top of the screen.
            auto px = gl->ReadPixels();
            hf::Vec2 screen = _ui->ScreenUnits();
            hf::Vec2 p = _ui->Screen().UnitsToPixels({screen.x / 2, screen.y - 100});
            // Four bytes a pixel, row after row: at a width of 540 the pixel (270, 50) starts at
            // (50 * 540 + 270) * 4 = 109080.
            size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x)) * 4;
            // The blue byte is compared. The ground's 0.55 comes to 140.25 + 0.5, cut to 140, so a
            // blue of 140 here means that nothing was drawn over the ground.
            EXPECT_NE(px[i + 2], static_cast<uint8_t>(0.55f * 255 + 0.5f));
            shown->Destroy();
            Step();
        }
    }
}

}  // namespace
}  // namespace hive::test
