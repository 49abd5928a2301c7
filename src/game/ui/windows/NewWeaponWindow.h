#pragma once
// Announces a newly unlocked weapon in the lobby.
#include <functional>

#include "game/ui/windows/Window.h"

namespace hf {
class Animator;
class AssetStore;
class Button;
class Image;
class Text;
}  // namespace hf

namespace hive {

class ISoundEffectService;
class IVibrationService;
struct WeaponStaticData;

/// Shows the weapon's icon and name; confirm closes and then runs the confirmation, close only closes.
class NewWeaponWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IVibrationService& vibrationService, ISoundEffectService& soundEffectService,
                     hf::AssetStore& assets);

    void Init(const WeaponStaticData& weaponStaticData, std::function<void()> onConfirm);
    void Confirm();
    void Close();
    bool IsClosed() const { return _isClosed; }

private:
    hf::Ref<hf::Text> _weaponNameText;
    hf::Ref<hf::Image> _weaponIcoImage;
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::SceneObject> _panel;
    hf::Ref<hf::Button> _confirmButton;
    hf::Ref<hf::Button> _closeButton;
    std::function<void()> _onConfirm;
    bool _isClosed = false;
    IVibrationService* _vibrationService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
