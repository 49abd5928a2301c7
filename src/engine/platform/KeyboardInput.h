#pragma once
// Keys and typed text, gathered from the window (or a test) for the frame, like touches.
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"

namespace hf {

/// The keys the game reacts to.
enum class Key { F1, Backspace, Enter, Escape };

/// Collects key presses and typed text between frames and hands them out for one frame at step 1.
class KeyboardInput : public RuntimeModule {
public:
    void PushKey(Key key) { _queuedKeys.push_back(key); }
    /// UTF-8 text as the window's text input delivers it.
    void PushText(std::string text) { _queuedText += text; }
    const std::vector<Key>& FrameKeys() const { return _keys; }
    const std::string& FrameText() const { return _text; }
    bool Pressed(Key key) const {
        for (Key k : _keys)
            if (k == key) return true;
        return false;
    }
    /// Whether a text field has the keyboard: the window turns its text input on while this holds.
    bool WantsText() const { return _wantsText; }
    void SetWantsText(bool wants) { _wantsText = wants; }

    void OnFrameBegin() override {
        _keys = std::move(_queuedKeys);
        _queuedKeys.clear();
        _text = std::move(_queuedText);
        _queuedText.clear();
    }

private:
    std::vector<Key> _queuedKeys, _keys;
    std::string _queuedText, _text;
    bool _wantsText = false;
};

}  // namespace hf
