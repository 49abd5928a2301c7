#include <gtest/gtest.h>

#include "WorldReader.h"
#include "support/RuntimeFixture.h"

namespace playtest {
namespace {

using PlaytestWorldReaderTest = hf::test::RuntimeTest;

/// The bot finds buttons by the end of their paths; the match, made name by name, is the one that the
/// spelled-out path gives, including ends that start inside a name.
TEST_F(PlaytestWorldReaderTest, APathEndsWithWhatTheSpelledOutPathEndsWith) {
    hf::SceneObject& window = Rt().CreateObject("PauseWindow");
    hf::SceneObject& panel = Rt().CreateObject("Panel", &Rt().CreateObject("Popup", &window));
    hf::SceneObject& button = Rt().CreateObject("ContinueButton", &panel);
    hf::SceneObject& unnamed = Rt().CreateObject("", &button);
    const char* ends[] = {"",
                          "ContinueButton",
                          "Button",
                          "/ContinueButton",
                          "Panel/ContinueButton",
                          "nel/ContinueButton",
                          "PauseWindow/Popup/Panel/ContinueButton",
                          "/PauseWindow/Popup/Panel/ContinueButton",
                          "XPauseWindow/Popup/Panel/ContinueButton",
                          "Popup/ContinueButton",
                          "Panel/",
                          "Panel",
                          "ContinueButton/",
                          "Panel/ContinueButton/",
                          "Continue"};
    for (hf::SceneObject* object : {&window, &panel, &button, &unnamed})
        for (std::string_view end : ends)
            EXPECT_EQ(PathEndsWith(*object, end), object->Path().ends_with(end))
                << object->Path() << " ends with \"" << end << "\"";
}

}  // namespace
}  // namespace playtest
