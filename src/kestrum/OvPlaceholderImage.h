#pragma once
// A picture of the layer (the ad cover, the banner's background, a flag). It holds what is shown: its
// object's active flag, a colour and a sprite; an interface image on the same object, when there is one,
// draws it.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {
class Sprite;
}

namespace kestrum {

/// What one of the layer's pictures shows.
class OvPlaceholderImage : public hf::Component {
public:
    hf::Color color{1, 1, 1, 1};
    std::string sprite;  // resource path of the sprite, empty for a plain colour

    void Describe(hf::Fields& fields) override;
    void OnEnabled() override { Show(); }
    void OnLateFrame() override { Show(); }
    void SetVisible(bool visible);
    bool Visible() const;

private:
    void Show();
    std::string _shownSprite;
};

}  // namespace kestrum
