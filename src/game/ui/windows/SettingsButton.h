#pragma once
// One switch of the settings window.
#include <functional>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace hf {
class Animator;
class Button;
class Image;
}  // namespace hf

namespace hive {

/// Shows whether its setting is on (sprite and the animator's "Enabled") and runs its action when pressed.
class SettingsButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    void Init(std::function<void()> onButtonClick);
    void Enable();
    void Disable();

private:
    void Show(bool enabled);

    hf::Ref<hf::Animator> _toggleAnimator;
    hf::Ref<hf::Button> _button;
    hf::Ref<hf::Image> _toggleImage;
    hf::AssetRef<hf::Sprite> _onSprite;
    hf::AssetRef<hf::Sprite> _offSprite;
    std::function<void()> _onButtonClick;
};

}  // namespace hive
