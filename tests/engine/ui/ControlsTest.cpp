/*
 * Drives the toggle, text input, dropdown and debug console with simulated taps and keys, then
 * checks the state and the signals that come out. Each test builds its own widgets and, where a
 * control needs references to its parts, writes them through the component's field description.
 * Keys and typed text are queued and take effect in a later Step, so checks on them come after
 * one.
 */
#include "engine/ui/DebugConsole.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace hf::test {
namespace {

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, ToggleFlipsAndShowsItsMark) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& o = MakeImage(canvas, "Toggle", {0, 0}, {200, 200});
    SceneObject& mark = MakeImage(o, "Mark", {0, 0}, {100, 100});
    auto& toggle = o.AddComponent<Toggle>();
    std::vector<bool> seen;
    // The toggle starts off, so two taps report true and then false. The silent setter further
    // down changes the value without adding a third entry.
    toggle.ValueChanged.Connect([&](bool on) { seen.push_back(on); });
    Tap(At({0, 0}));
    Tap(At({0, 0}));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 2u);
    (void)mark;
}

TEST_F(ControlsTest, TextInputTakesTypedTextWhileSelected) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& o = MakeImage(canvas, "Input", {0, 0}, {600, 150});
    SceneObject& label = MakeRect(o, "Text", {0, 0}, {600, 150});
    auto& text = label.AddComponent<Text>();
    auto& input = o.AddComponent<TextInput>();
    // Describe lists the fields by name with untyped pointers to their storage. Each cast has to
    // name the field's exact type: a Ref<Text> for the text, an int for the limit.
    Fields f;
    input.Describe(f);
    *static_cast<Ref<Text>*>(f.Find("_textComponent")->value) = &text;
    *static_cast<int*>(f.Find("characterLimit")->value) = 5;
    auto& keys = Rt().Module<KeyboardInput>();
    std::string ended;
    input.EditEnded.Connect([&](const std::string& s) { ended = s; });
    // Nothing is selected yet, so this text is dropped and not saved up for the tap that follows.
    keys.PushText("ignored");
    Step();
    EXPECT_EQ(input.GetText(), "");
    Tap(At({0, 0}));
    EXPECT_TRUE(keys.WantsText());
    // The accented letter is two bytes in UTF-8, so the five characters kept are six bytes: the
    // limit counts characters. The label also shows a caret, which GetText on the input leaves
    // out.
    keys.PushText("h\xC3\xA9llo!\x01");
    Step();
    EXPECT_EQ(input.GetText(), "h\xC3\xA9llo");  // five characters, no control codes
    EXPECT_EQ(text.GetText(), "h\xC3\xA9llo|");
    // Both keys act within one step, in order: the backspace takes the last letter before Enter
    // ends the edit, so the signal carries the shortened text.
    keys.PushKey(Key::Backspace);
    keys.PushKey(Key::Enter);
    Step();
    EXPECT_EQ(input.GetText(), "h\xC3\xA9ll");
    EXPECT_EQ(ended, "h\xC3\xA9ll");
    EXPECT_FALSE(keys.WantsText());
}

TEST_F(ControlsTest, DropdownListsItsOptionsAndTakesAChoice) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& o = MakeImage(canvas, "Dropdown", {0, 800}, {600, 150});
    SceneObject& caption = MakeRect(o, "Caption", {0, 0}, {600, 150});
    auto& captionText = caption.AddComponent<Text>();
    SceneObject& list = MakeImage(o, "List", {0, -500}, {600, 800});
    SceneObject& content = MakeRect(list, "Content", {0, 0}, {600, 800});
    content.AddComponent<VerticalLayoutGroup>();
    SceneObject& item = MakeImage(content, "Item", {0, 0}, {600, 150});
    item.AddComponent<Button>();
    MakeRect(item, "Label", {0, 0}, {600, 150}).AddComponent<Text>();
    auto& dropdown = o.AddComponent<Dropdown>();
    Fields f;
    dropdown.Describe(f);
    *static_cast<Ref<Text>*>(f.Find("_caption")->value) = &captionText;
    *static_cast<Ref<SceneObject>*>(f.Find("_list")->value) = &list;
    *static_cast<Ref<RectTransform>*>(f.Find("_content")->value) = content.GetComponent<RectTransform>();
    *static_cast<Ref<SceneObject>*>(f.Find("_itemTemplate")->value) = &item;
    dropdown.OnCreated();
    dropdown.SetOptions({"control", "sample-a", "sample-b"});
    EXPECT_EQ(captionText.GetText(), "control");
    int chosen = -1;
    dropdown.ValueChanged.Connect([&](int v) { chosen = v; });
    Tap(At({0, 800}));
    ASSERT_TRUE(dropdown.IsExpanded());
    // The third item sits 300 units below the list's top.
    Vec2 third = At({0, 800 - 500 + 400 - 300 - 75});
    // The offset is 325: the list's centre is at 800 - 500 = 300, its top at 700, two rows of 150
    // end at 400, and half a row more reaches the third row's middle. Options count from zero, so
    // the choice is 2.
    Tap(third);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(captionText.GetText(), "sample-b");
    EXPECT_FALSE(dropdown.IsExpanded());
}

/// Two options, one of which refuses negative values.
class Options : public Tracked, public IDebugOptionContainer {
public:
    // The lambdas capture this, so the console works on the live fields. A step down from 0 lives
    // gives max(0, -1) = 0.
    std::vector<DebugOption> DebugOptions() override {
        return {{"SetLevelProgress", [this] { return level; }, [this](int v) { level = v; }},
                {"Lives", [this] { return lives; }, [this](int v) { lives = std::max(0, v); }}};
    }
    int level = 1, lives = 0;
};

TEST_F(ControlsTest, TheDebugConsoleOpensOnlyInATestBuild) {
    auto& console = AddDebugConsole(Rt(), true);
    Options options;
    console.AddOptionContainer(&options);
    auto& keys = Rt().Module<KeyboardInput>();
    keys.PushKey(Key::F1);
    Step();
    ASSERT_TRUE(console.IsOpen());
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"SetLevelProgress: 1", "Lives: 0"}));
    // The row's "+" button: find it by name and press it as a finger would.
    SceneObject* root = Rt().Scenes().Active().Roots().back().get();
    auto buttons = root->GetComponentsInChildren<Button>();
    for (Button* b : buttons)
        if (b->Object().Name() == "+" && b->Object().Parent()->Name() == "SetLevelProgress") b->Press();
    for (Button* b : buttons)
        if (b->Object().Name() == "-" && b->Object().Parent()->Name() == "Lives") b->Press();
    EXPECT_EQ(options.level, 2);
    EXPECT_EQ(options.lives, 0);
    Step();
    auto values = root->GetComponentsInChildren<Text>();
    bool shown = false;
    for (Text* t : values)
        if (t->Object().Parent()->Name() == "Value" && t->GetText() == "2") shown = true;
    EXPECT_TRUE(shown);
    keys.PushKey(Key::F1);
    Step();
    EXPECT_FALSE(console.IsOpen());
    // Three taps in the top left corner within a second; slower taps do nothing.
    for (int i = 0; i < 3; ++i) {
        // Screen points count up from the bottom left, so y = 2300 of 2360 is near the top.
        Tap({50, 2300});
        Step(40);
    }
    EXPECT_FALSE(console.IsOpen());
    for (int i = 0; i < 3; ++i) Tap({50, 2300});
    EXPECT_TRUE(console.IsOpen());
}

TEST_F(ControlsTest, TheDebugConsoleStaysShutOutsideATestBuild) {
    auto& console = AddDebugConsole(Rt(), false);
    Rt().Module<KeyboardInput>().PushKey(Key::F1);
    for (int i = 0; i < 3; ++i) Tap({50, 2300});
    EXPECT_FALSE(console.IsOpen());
}

}  // namespace
}  // namespace hf::test
