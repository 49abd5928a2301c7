#pragma once
// Draws what the ad stand-in has on screen: a placeholder banner at the bottom and a full-screen ad with
// a close button that appears after the stand-in's delay.
#include "engine/scene/Component.h"

namespace hf {
class Text;
}

namespace sdk {

/// Follows the stand-in's screen every frame; shows nothing when no stand-in runs.
class AdStandInView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnLateFrame() override;
    /// The buttons of the view's template.
    void Close();
    void ClickAd();
    void ClickBanner();

private:
    class AdMediationStandIn* StandIn() const;
    hf::Ref<hf::SceneObject> _banner;
    hf::Ref<hf::SceneObject> _fullScreen;
    hf::Ref<hf::SceneObject> _closeButton;
    hf::Ref<hf::Text> _kind;
};

}  // namespace sdk
