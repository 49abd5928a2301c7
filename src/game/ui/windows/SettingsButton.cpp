/*
 * Draws one on/off switch and forwards its presses to a callback.
 */
#include "game/ui/windows/SettingsButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace hive {

void SettingsButton::Describe(hf::Fields& fields) {
    fields.Required("_toggleAnimator", _toggleAnimator);
    fields.Required("_button", _button);
    fields.Required("_toggleImage", _toggleImage);
    fields.Required("_onSprite", _onSprite);
    fields.Required("_offSprite", _offSprite);
}

// A press does not change the picture by itself; the owner changes the setting and then calls
// Enable or Disable.
void SettingsButton::Init(std::function<void()> onButtonClick) {
    _onButtonClick = std::move(onButtonClick);
    _button->Clicked.Connect(*this, [this] {
        if (_onButtonClick) _onButtonClick();
    });
}

void SettingsButton::Enable() {
    Show(true);
}

void SettingsButton::Disable() {
    Show(false);
}

// Sets the sprite and the animator flag together, so the two cannot disagree.
void SettingsButton::Show(bool enabled) {
    _toggleImage->SetSprite(enabled ? _onSprite.Shared() : _offSprite.Shared());
    _toggleAnimator->SetBool("Enabled", enabled);
}

}  // namespace hive
