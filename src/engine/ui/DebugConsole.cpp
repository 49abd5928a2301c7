/*
 * Watches for F1 or three quick taps in a corner at the start of each frame, and builds or
 * destroys a whole object tree in answer. Open() makes one row per option and keeps in _rows the
 * container's index, the option's name and the text to fill. The options themselves are not
 * stored: Refresh() and Change() ask the container for them again and match by name, so names need
 * to be unique within a container. Rows and buttons reach their container by its index in
 * _containers, so entries must keep their places while the console is open.
 */
#include "engine/ui/DebugConsole.h"

#include "engine/platform/KeyboardInput.h"
#include "engine/platform/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace hf {

namespace {
const Color Navy = Color::FromHex("#141B33");
const Color NavyLight = Color::FromHex("#232E52");
const Color Slate = Color::FromHex("#5B6B8C");

SceneObject& Box(Runtime& rt, SceneObject* parent, const std::string& name, Vec2 size, Color color) {
    SceneObject& o = rt.CreateObject(name, parent);
    auto& r = o.AddComponent<RectTransform>();
    r.SetSizeDelta(size);
    o.AddComponent<Image>().SetColor(color);
    return o;
}

// The label stretches over its parent, so `align` places the text within the parent's whole
// rectangle.
Text& Label(Runtime& rt, SceneObject& parent, const std::string& text, TextAnchor align) {
    SceneObject& o = rt.CreateObject("Label", &parent);
    o.AddComponent<RectTransform>().Stretch();
    auto& t = o.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(44);
    t.SetAlignment(align);
    t.SetWrap(false);
    t.SetOutline(3, Color::FromHex("#0A0E1C"));
    return t;
}

Button& SmallButton(Runtime& rt, SceneObject& parent, const std::string& text, Vec2 size) {
    SceneObject& o = Box(rt, &parent, text, size, Slate);
    auto& b = o.AddComponent<Button>();
    Label(rt, o, text, TextAnchor::MiddleCenter);
    return b;
}
}  // namespace

// Rows are made only in Open(), so an open console is closed and built anew to show the added
// container.
void DebugConsole::AddOptionContainer(Ref<IDebugOptionContainer> container) {
    _containers.push_back(std::move(container));
    if (IsOpen()) {
        Close();
        Open();
    }
}

// Asks the containers rather than the rows, so it also works while the console is closed. A
// container that is gone is skipped, and an option without a getter is listed as 0.
std::vector<std::string> DebugConsole::Lines() const {
    std::vector<std::string> out;
    for (auto& c : _containers)
        if (auto* container = c.TryGet())
            for (auto& option : container->DebugOptions())
                out.push_back(option.name + ": " + std::to_string(option.get ? option.get() : 0));
    return out;
}

// Both ways of opening set one flag, so F1 and a third tap in the same frame toggle once instead
// of cancelling each other.
void DebugConsole::OnFrameBegin() {
    if (!_testBuild) return;
    bool toggle = false;
    if (auto* keys = _runtime.FindModule<KeyboardInput>(); keys && keys->Pressed(Key::F1)) toggle = true;
    if (auto* touch = _runtime.FindModule<TouchInput>()) {
        double now = _runtime.GetTime().unscaledTime;
        for (auto& e : touch->FrameEvents()) {
            if (e.phase != TouchPhase::Began) continue;
            // Y grows upwards, so the corner is x up to 200 and y from UnitHeight - 200. A press
            // anywhere else starts the count again.
            if (e.position.x > CornerSize || e.position.y < ScreenMetrics::UnitHeight - CornerSize) {
                _taps.clear();
                continue;
            }
            // Taps at 0, 0.4 and 0.9 s toggle. With taps at 0, 0.6 and 1.2 s the first is 1.2 s
            // old at the third and is dropped, which leaves two.
            std::erase_if(_taps, [&](double t) { return now - t > TapWindow; });
            _taps.push_back(now);
            if (_taps.size() >= 3) {
                _taps.clear();
                toggle = true;
            }
        }
    }
    if (toggle) Toggle();
}

void DebugConsole::OnUpdate() {
    if (IsOpen()) Refresh();
}

// Lets go of the references without destroying the objects, unlike Close().
void DebugConsole::OnShutdown() {
    _rows.clear();
    _root = nullptr;
}

// Checks the build flag itself, because Open() and Toggle() can be called without going through
// OnFrameBegin().
void DebugConsole::Open() {
    if (IsOpen() || !_testBuild) return;
    Runtime& rt = _runtime;
    SceneObject& root = rt.CreateObject("DebugConsole");
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortOrder(30000);
    _root = &root;
    // A backdrop that takes every touch, so that the game under the console stays still.
    SceneObject& backdrop = Box(rt, &root, "Backdrop", Vec2(0), Color(0, 0, 0, 0.6f));
    backdrop.GetComponent<RectTransform>()->Stretch();
    SceneObject& panel = Box(rt, &root, "Panel", {960, 1600}, Navy);
    auto& list = panel.AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(20);
    SceneObject& title = Box(rt, &panel, "Title", {920, 120}, NavyLight);
    Label(rt, title, "Debug", TextAnchor::MiddleCenter);
    _rows.clear();
    // Containers that are gone are passed over but still counted, so `ci` stays a valid index into
    // _containers.
    for (size_t ci = 0; ci < _containers.size(); ++ci) {
        auto* container = _containers[ci].TryGet();
        if (!container) continue;
        for (auto& option : container->DebugOptions()) {
            SceneObject& row = Box(rt, &panel, option.name, {920, 140}, NavyLight);
            auto& h = row.AddComponent<HorizontalLayoutGroup>();
            h.SetSpacing(10);
            SceneObject& name = rt.CreateObject("Name", &row);
            name.AddComponent<RectTransform>().SetSizeDelta({480, 140});
            Label(rt, name, option.name, TextAnchor::MiddleLeft);
            Button& minus = SmallButton(rt, row, "-", {130, 130});
            SceneObject& value = rt.CreateObject("Value", &row);
            value.AddComponent<RectTransform>().SetSizeDelta({150, 140});
            Text& valueText = Label(rt, value, "", TextAnchor::MiddleCenter);
            Button& plus = SmallButton(rt, row, "+", {130, 130});
            // `option` lives in a temporary list that ends with this loop, so the handlers capture
            // a copy of the name, and the index instead of the container pointer.
            std::string optionName = option.name;
            minus.Clicked.Connect(root, [this, ci, optionName] { Change(ci, optionName, -1); });
            plus.Clicked.Connect(root, [this, ci, optionName] { Change(ci, optionName, +1); });
            _rows.push_back({ci, option.name, &valueText});
        }
    }
    Button& close = SmallButton(rt, panel, "Close", {920, 140});
    close.Clicked.Connect(root, [this] { Close(); });
    Refresh();
}

// Clearing _root makes IsOpen() false at once, which AddOptionContainer() needs to open again
// straight away.
void DebugConsole::Close() {
    if (SceneObject* root = _root.TryGet()) root->Destroy();
    _root = nullptr;
    _rows.clear();
}

// Runs on every update while open, so values changed elsewhere show up too. Rows whose text or
// container is gone are skipped, and an option without a getter keeps its empty text.
void DebugConsole::Refresh() {
    for (auto& row : _rows) {
        Text* t = row.value.TryGet();
        auto* container = _containers[row.container].TryGet();
        if (!t || !container) continue;
        for (auto& option : container->DebugOptions())
            if (option.name == row.name && option.get) t->SetText(std::to_string(option.get()));
    }
}

// Steps the first option of that name that can be both read and written. The console sets no
// limits, so the option's setter has to keep the value in range.
void DebugConsole::Change(size_t index, const std::string& name, int delta) {
    auto* container = _containers[index].TryGet();
    if (!container) return;
    for (auto& option : container->DebugOptions())
        if (option.name == name && option.get && option.set) {
            option.set(option.get() + delta);
            break;
        }
    // Shows the new value, or whatever the setter made of it, without waiting for the next update.
    Refresh();
}

// The module is added even when `testBuild` is false; it then stays closed, though Lines() still
// answers.
DebugConsole& AddDebugConsole(Runtime& runtime, bool testBuild) {
    return runtime.AddModule(std::make_unique<DebugConsole>(runtime, testBuild),
                             module_order::Interface + 10);
}

}  // namespace hf
