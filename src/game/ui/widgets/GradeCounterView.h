#pragma once
// Rows of level pips: the perk cards' borders, the perk slots and the hive's health display.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace hf {
class Image;
}

namespace hive {

/// A row of images, the first `activeCount` of them lit.
class GradeCounterView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    virtual void Show(int activeCount);
    /// Fills the row with the images below the object, in hierarchy order.
    void Collect();
    const std::vector<hf::Ref<hf::Image>>& Images() const { return _images; }

protected:
    hf::AssetRef<hf::Sprite> _onSprite;
    hf::AssetRef<hf::Sprite> _offSprite;
    std::vector<hf::Ref<hf::Image>> _images;
};

/// A row whose pips are copies of one template pip, as many as the maximum asks for.
class GradeCounterViewScalable : public GradeCounterView {
public:
    void Describe(hf::Fields& fields) override;

    void Init(int maxValue);

private:
    hf::Ref<hf::Image> _pipTemplate;
    hf::Ref<hf::SceneObject> _parent;
    int _maxValue = 0;
};

/// A row whose lit pip at the end carries the animator bool "Active", so that the newest level pulses.
class UpdateableGradeView : public GradeCounterView {
public:
    static constexpr const char* ActiveParameter = "Active";

    void Show(int activeCount) override;
};

}  // namespace hive
