#pragma once
// The magazine count and reload bar over the player's weapon.
#include "engine/scene/Component.h"

namespace hf {
class Image;
class Text;
}  // namespace hf

namespace hive {

class Weapon;

class WeaponInfoView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnFrame() override;
    void OnDestroyed() override { Unsubscribe(); }

    void Init(Weapon& weapon);

private:
    void Unsubscribe();
    void OnMagazineUpdated();

    hf::Ref<hf::SceneObject> _reloadBackground;
    hf::Ref<hf::Image> _reloadFiller;
    hf::Ref<hf::Text> _magazineCounter;
    bool _isSubscribed = false;
    hf::Ref<Weapon> _weapon;
};

}  // namespace hive
