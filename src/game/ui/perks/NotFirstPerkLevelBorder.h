#pragma once
// The level border of a perk card: its colour and pips tell the perk's level in its chain.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {
class Image;
}

namespace hive {

class GradeCounterView;

/// Coloured by the level (the last colour serves every higher level) and marked "new" for a chain's first
/// perk.
class NotFirstPerkLevelBorder : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    /// Level 0 hides the border.
    void Show(int level, bool isNew);

    std::vector<hf::Color> Colors{hf::Color{0.62f, 0.66f, 0.74f, 1}, hf::Color{0.36f, 0.85f, 0.29f, 1},
                                  hf::Color{0.24f, 0.55f, 1.0f, 1}, hf::Color{1.0f, 0.76f, 0.12f, 1}};

private:
    hf::Ref<hf::SceneObject> _isNewIndicator;
    hf::Ref<GradeCounterView> _gradeCounterView;
    std::vector<hf::Ref<hf::Image>> _coloringImages;
};

}  // namespace hive
