/*
 * Switches a perk card's border off at level 0; at other levels it tints the listed images and
 * hands the level on to the pips.
 */
#include "game/ui/perks/NotFirstPerkLevelBorder.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "game/ui/widgets/GradeCounterView.h"

namespace hive {

void NotFirstPerkLevelBorder::Describe(hf::Fields& fields) {
    fields.Required("_isNewIndicator", _isNewIndicator);
    fields.Required("_gradeCounterView", _gradeCounterView);
    fields.Optional("_coloringImages", _coloringImages);
    fields.Optional("Colors", Colors);
}

void NotFirstPerkLevelBorder::Show(int level, bool isNew) {
    if (level == 0) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    if (!Colors.empty()) {
        int last = static_cast<int>(Colors.size()) - 1;
        // Levels count from 1 and indices from 0: with the four default colours, level 1 takes
        // index 0, and level 6 gives 5, clamped to 3.
        hf::Color color = Colors[static_cast<size_t>(std::clamp(level - 1, 0, last))];
        for (auto& image : _coloringImages)
            if (hf::Image* target = image.TryGet()) target->SetColor(color);
    }
    _isNewIndicator->SetActive(isNew);
    _gradeCounterView->Show(level);
}

}  // namespace hive
