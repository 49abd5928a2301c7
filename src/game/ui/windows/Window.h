#pragma once
// What every window shares: its panel scaled for the screen's shape and the end of its hide animation.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace hf {
class Animator;
class SceneObject;
}  // namespace hf

namespace hive {

/// The root component of a window's template. Its hide animation ends with a clip event that calls
/// `Deactivate`, which destroys the window.
class Window : public hf::Component {
public:
    static constexpr const char* HideState = "Hide";

    void Describe(hf::Fields& fields) override;
    /// Destroys the window at once, whatever its closing flag says.
    virtual void Deactivate();

protected:
    /// A uniform local scale of the screen multiplier, so that a wider screen shows the panel larger.
    void ScalePanel(hf::SceneObject& panel) const;
    static void PlayHide(hf::Animator& animator);
};

}  // namespace hive
