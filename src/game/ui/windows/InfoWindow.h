#pragma once
// A confirm window that can be kept and shown again instead of destroyed.
#include <functional>

#include "game/ui/windows/Window.h"

namespace hf {
class Animator;
class Button;
}  // namespace hf

namespace hive {

class ISoundEffectService;
class IVibrationService;

/// Both of its buttons close it and run the confirmation; with `_destroyAfterHide` off its hide only
/// switches it off, so that `Open` can show it again.
class InfoWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService, IVibrationService& vibrationService);

    void Init(std::function<void()> onConfirm);
    void Open();
    void Close();
    void Deactivate() override;
    bool IsClosed() const { return _isClosed; }

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::SceneObject> _panel;
    hf::Ref<hf::Button> _confirmButton;
    hf::Ref<hf::Button> _closeButton;
    bool _destroyAfterHide = true;
    std::function<void()> _onConfirm;
    bool _isClosed = false;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
};

}  // namespace hive
