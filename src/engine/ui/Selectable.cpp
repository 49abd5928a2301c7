/*
 * Implements the interface controls: a shared base for press state and look, and a button, toggle,
 * text input and dropdown built on it. Pointer events change the base's flags, and one method
 * derives the tint and the face's offset from the current state, again in every late frame.
 * Setters of values store the new value and refresh what is shown before they notify, so handlers
 * see a finished state. The text input takes keys while it is the selected object, and the
 * dropdown copies an item template whose clicks lead back to its own setter.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/platform/KeyboardInput.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace hf {

// --- selectable ------------------------------------------------------------------------------------------

void Selectable::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("_targetGraphic", _targetGraphic);
    fields.Optional("_face", _face);
    fields.Optional("_pressOffset", _pressOffset);
    fields.Optional("_pressedColor", _pressedColor);
    fields.Optional("_disabledColor", _disabledColor);
}

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    UpdateLook();
}

bool Selectable::IsInteractable() const {
    // The control's own flag is not enough: a canvas group can also block it.
    return _interactable && CanvasGroup::InteractableAt(Object());
}

void Selectable::OnEnabled() {
    UpdateLook();
}

void Selectable::OnDisabled() {
    // A held control lets go at once, so that nothing stays pressed under a hidden screen.
    if (auto* ui = GetRuntime().FindModule<UiModule>()) ui->Events().ReleaseObject(Object());
    _pressed = _inside = false;
    UpdateLook();
}

void Selectable::OnLateFrame() {
    // A canvas group can change whether this control is interactable without calling it, so the
    // look is derived afresh.
    UpdateLook();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = _inside = true;
    UpdateLook();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // No check for being interactable here: a control blocked while it is held must still let go.
    _pressed = false;
    UpdateLook();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _inside = true;
    UpdateLook();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _inside = false;
    UpdateLook();
}

Graphic* Selectable::TargetGraphic() const {
    // Once the reference holds a token only that counts: if it does not resolve, the result is
    // null and the object's own graphic is not used instead.
    return _targetGraphic.Token() ? _targetGraphic.TryGet() : Object().GetComponent<Graphic>();
}

void Selectable::UpdateLook() {
    bool down = IsPressed() && IsInteractable() && IsActiveAndEnabled();
    Graphic* g = TargetGraphic();
    if (g) {
        // The disabled colour wins over the pressed one.
        Color tint = !IsInteractable() ? _disabledColor : down ? _pressedColor : Color{1, 1, 1, 1};
        g->SetTint(tint);
    }
    // The offset is relative to the face's current place, so `_faceDown` lets it apply once per
    // change. With an offset of 4, a face at 10 goes to 6 and back to 10; without the check it
    // would sink further each frame.
    if (RectTransform* face = _face.TryGet(); face && down != _faceDown) {
        Vec2 p = face->AnchoredPosition();
        face->SetAnchoredPosition(p + Vec2(0, down ? -_pressOffset : _pressOffset));
        _faceDown = down;
    }
}

// Keeps a handler's standard exception from breaking off the caller and reports it against this
// object. Other thrown types pass through.
void Selectable::Guard(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Runtime::ReportException(&Object(), what, e);
    }
}

// --- button ----------------------------------------------------------------------------------------------

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("_onClick", _onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Guard("click", [&] { Clicked(); });
    // These run after `Clicked`, even when one of its handlers threw a standard exception.
    for (auto& binding : _onClick) binding.Invoke();
}

// --- toggle ----------------------------------------------------------------------------------------------

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("_graphic", _graphic);
}

void Toggle::OnCreated() {
    // Brings the mark in line with the loaded value, without notifying.
    UpdateMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::SetIsOn(bool on) {
    // An unchanged value notifies nobody, which also ends the loop when a handler sets the same
    // value again.
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    Guard("toggle", [&] { ValueChanged(on); });
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    UpdateMark();
}

void Toggle::UpdateMark() {
    if (Graphic* g = _graphic.TryGet()) g->SetEnabled(_isOn);
}

// --- text input ------------------------------------------------------------------------------------------

void TextInput::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("characterLimit", _characterLimit);
    fields.Optional("_textComponent", _textComponent);
    fields.Optional("_placeholder", _placeholder);
}

void TextInput::OnCreated() {
    Refresh();
}

bool TextInput::IsFocused() const {
    auto* ui = GetRuntime().FindModule<UiModule>();
    // Focus is not stored here but follows the event system's selection. A control that stops
    // being interactable loses it too, and `OnFrame` then ends the edit.
    return ui && ui->Events().Selected() == &Object() && IsInteractable();
}

void TextInput::SetText(std::string text) {
    // The limit counts code points, not bytes, so an accented letter stored in two bytes can count
    // as one. Zero or less means no limit.
    if (_characterLimit > 0) {
        auto cps = DecodeUtf8(text);
        if (cps.size() > static_cast<size_t>(_characterLimit)) {
            text.clear();
            for (size_t i = 0; i < static_cast<size_t>(_characterLimit); ++i) AppendUtf8(text, cps[i]);
        }
    }
    // Compared after the cut: with a limit of 3, typing "d" after "abc" yields "abc" again and
    // notifies nobody.
    if (text == _text) return;
    _text = std::move(text);
    Refresh();
    Guard("text input", [&] { ValueChanged(_text); });
}

void TextInput::OnFrame() {
    bool focused = IsFocused();
    auto* keys = GetRuntime().FindModule<KeyboardInput>();
    if (focused && keys) {
        // The frame's edits gather in a copy, so `SetText` applies the limit and notifies at most
        // once for all of them.
        std::string next = _text;
        // Typed text arrives whole; control characters never enter the line.
        for (uint32_t cp : DecodeUtf8(keys->FrameText()))
            if (cp >= 0x20 && cp != 0x7F) AppendUtf8(next, cp);
        // Backspaces act after all of the frame's typed text, whatever order they came in.
        for (Key k : keys->FrameKeys())
            if (k == Key::Backspace) PopUtf8(next);
        SetText(next);
        if (keys->Pressed(Key::Enter)) {
            if (auto* ui = GetRuntime().FindModule<UiModule>()) ui->Events().SetSelected(nullptr);
            // Cleared by hand so that the edit ends in this same frame, through the code below.
            focused = false;
        }
    }
    if (keys && focused != _wasFocused) keys->SetWantsText(focused);
    // Runs after `SetText`, so the handler receives the text with this frame's last keys.
    if (_wasFocused && !focused) Guard("text input", [&] { EditEnded(_text); });
    if (focused != _wasFocused) {
        // Must precede `Refresh`, which draws the cursor from this flag.
        _wasFocused = focused;
        Refresh();
    }
}

// Gives the keyboard back at once. `EditEnded` is not called on this path.
void TextInput::OnDisabled() {
    Selectable::OnDisabled();
    if (_wasFocused)
        if (auto* keys = GetRuntime().FindModule<KeyboardInput>()) keys->SetWantsText(false);
    _wasFocused = false;
}

void TextInput::Refresh() {
    // The cursor bar belongs to the shown text only and never enters `_text`.
    if (Text* t = _textComponent.TryGet()) t->SetText(_text + (_wasFocused ? "|" : ""));
    if (Text* p = _placeholder.TryGet()) p->SetEnabled(_text.empty() && !_wasFocused);
}

// --- dropdown --------------------------------------------------------------------------------------------

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("options", _options);
    fields.Optional("value", _value);
    fields.Optional("_caption", _caption);
    fields.Optional("_list", _list);
    fields.Optional("_content", _content);
    fields.Optional("_itemTemplate", _itemTemplate);
}

void Dropdown::OnCreated() {
    if (SceneObject* list = _list.TryGet()) list->SetActive(false);
    // The template serves only as a source for copies, so it stays hidden itself.
    if (SceneObject* item = _itemTemplate.TryGet()) item->SetActive(false);
    Refresh();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Keeps the value on an existing option: 5 becomes 2 with three options, and 0 with none.
    // `ValueChanged` is not raised, and a list already open keeps its items until the next `Show`.
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    Refresh();
}

void Dropdown::SetValue(int value) {
    value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    if (value == _value) return;
    _value = value;
    Refresh();
    Guard("dropdown", [&] { ValueChanged(_value); });
}

bool Dropdown::IsExpanded() const {
    SceneObject* list = _list.TryGet();
    return list && list->ActiveSelf();
}

void Dropdown::Show() {
    SceneObject* list = _list.TryGet();
    SceneObject* item = _itemTemplate.TryGet();
    RectTransform* content = _content.TryGet();
    if (!list || !item || !content) return;
    // The items are rebuilt at each opening, so the previous set goes first; otherwise the options
    // would appear twice.
    for (auto& old : _items)
        if (SceneObject* o = old.TryGet()) o->Destroy();
    _items.clear();
    for (size_t i = 0; i < _options.size(); ++i) {
        InstantiateOptions options;
        options.parent = &content->Object();
        SceneObject& copy = Instantiate(*item, options);
        copy.SetName("Item " + std::to_string(i));
        // The template is inactive, so the copy is switched on explicitly.
        copy.SetActive(true);
        if (Text* label = copy.GetComponentInChildren<Text>()) label->SetText(_options[i]);
        if (Button* b = copy.GetComponent<Button>()) {
            int index = static_cast<int>(i);
            // The index is captured by value, because the handler runs after the loop has ended.
            b->Clicked.Connect(*this, [this, index] {
                SetValue(index);
                Hide();
            });
        }
        _items.emplace_back(&copy);
    }
    list->SetActive(true);
}

void Dropdown::Hide() {
    // The items are only hidden, not destroyed, so an item's click handler can call this while it
    // is still running.
    if (SceneObject* list = _list.TryGet()) list->SetActive(false);
}

void Dropdown::Refresh() {
    // A loaded value has not been clamped, so one outside the options shows an empty caption.
    if (Text* caption = _caption.TryGet())
        caption->SetText(_value >= 0 && static_cast<size_t>(_value) < _options.size()
                             ? _options[static_cast<size_t>(_value)]
                             : "");
}

}  // namespace hf
