#pragma once
// Controls that respond to touches: interactable apart from enabled, with pressed and disabled looks.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace hf {

class Graphic;
class RectTransform;

/// The base of buttons, toggles, text inputs and dropdowns. `interactable` (and the canvas groups above)
/// decide whether it responds; the component's enabled flag is a separate matter. While held it sinks
/// its face onto its lip and tints its graphic.
class Selectable : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    /// Interactable, and every canvas group above lets it be.
    bool IsInteractable() const;
    /// Held down with the finger still over it.
    bool IsPressed() const { return _pressed && _inside; }
    bool IsHeld() const { return _pressed; }
    /// The graphic that the pressed and disabled looks tint: the one set, else the object's own.
    Graphic* TargetGraphic() const;
    Color DisabledColor() const { return _disabledColor; }

protected:
    void UpdateLook();
    /// Runs a handler, logging what escapes from it with the object's path.
    void Guard(const char* what, const std::function<void()>& call);

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Ref<RectTransform> _face;
    float _pressOffset = 12;
    Color _pressedColor{0.9f, 0.9f, 0.9f, 1};
    Color _disabledColor{0.55f, 0.55f, 0.6f, 0.8f};
    bool _pressed = false, _inside = false;
    bool _faceDown = false;
};

/// A control that clicks: `Clicked` for code and `_onClick` bindings from files.
class Button : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& e) override;
    /// Clicks as a finger would, when it can respond.
    void Press();
    /// The actions that files bound to the click, for tools that tell buttons apart by what they do.
    const std::vector<ActionBinding>& ClickBindings() const { return _onClick; }
    Signal<> Clicked;

private:
    std::vector<ActionBinding> _onClick;
};

/// A switch with a mark shown while it is on.
class Toggle : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnPointerClick(const PointerEvent& e) override;
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Signal<bool> ValueChanged;

private:
    void UpdateMark();
    bool _isOn = false;
    Ref<Graphic> _graphic;
};

/// A line of typed text. A press gives it the keyboard until another press elsewhere; Enter ends the edit.
class TextInput : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool IsFocused() const;
    Signal<const std::string&> ValueChanged;
    Signal<const std::string&> EditEnded;

private:
    void Refresh();
    std::string _text;
    int _characterLimit = 0;
    Ref<class Text> _textComponent;
    Ref<class Text> _placeholder;
    bool _wasFocused = false;
};

/// A choice from a list: a press opens the list built from the item template, a choice closes it.
class Dropdown : public Selectable {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnPointerClick(const PointerEvent& e) override;
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int value);
    bool IsExpanded() const;
    void Show();
    void Hide();
    Signal<int> ValueChanged;

private:
    void Refresh();
    std::vector<std::string> _options;
    int _value = 0;
    Ref<class Text> _caption;
    Ref<SceneObject> _list;
    Ref<RectTransform> _content;
    Ref<SceneObject> _itemTemplate;
    std::vector<Ref<SceneObject>> _items;
};

}  // namespace hf
