/*
 * Fills a column with slots and slides it vertically over _rollTime. Init sets the travel distance
 * and the starting height, and Roll then starts from wherever the column stands, so a full travel
 * needs Init before each Roll. Downward it goes from _totalHeight to 0, otherwise from 0 to
 * _totalHeight.
 */
#include "game/ui/skills/RouletteSkillsColumn.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace hive {

void RouletteSkillsColumn::Describe(hf::Fields& fields) {
    fields.Required("_column", _column);
    fields.Optional("_animationCurve", _animationCurve);
    fields.Optional("_springCurve", _springCurve);
    fields.Optional("_springPower", _springPower);
    fields.Optional("_rollTime", _rollTime);
    fields.Optional("_isDownDirection", _isDownDirection);
}

hf::SceneObject& RouletteSkillsColumn::Column() const {
    return _column->Object();
}

float RouletteSkillsColumn::ColumnY() const {
    if (auto* rect = Column().GetComponent<hf::RectTransform>()) return rect->AnchoredPosition().y;
    return Column().LocalPosition().y;
}

void RouletteSkillsColumn::SetColumnY(float y) {
    if (auto* rect = Column().GetComponent<hf::RectTransform>()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        return;
    }
    hf::Vec3 p = Column().LocalPosition();
    Column().SetLocalPosition({p.x, y, p.z});
}

void RouletteSkillsColumn::Init(const std::vector<hf::SceneObject*>& children) {
    float childHeight = 0;
    if (!children.empty())
        if (auto* rect = children.front()->GetComponent<hf::RectTransform>()) childHeight = rect->Size().y;
    // The travel is one step less than the slot count, with the first slot's height standing for
    // all: five slots of 100 with spacing 10 give 4 * 110 = 440. The empty case is split off
    // because size() - 1 would wrap around.
    _totalHeight =
        static_cast<float>(children.empty() ? 0 : children.size() - 1) * (childHeight + _column->Spacing());
    SetColumnY(_isDownDirection ? _totalHeight : 0);
    hf::SceneObject& column = Column();
    // Counting down keeps the remaining indexes valid even if a child leaves the list at once.
    for (size_t i = column.ChildCount(); i-- > 0;) {
        // Switched off first, so that the layout of this frame already leaves them out.
        column.Child(i).SetActive(false);
        column.Child(i).Destroy();
    }
    for (hf::SceneObject* child : children) {
        child->SetParent(&column, false);
        // Putting each child first reverses the list, A, B, C to C, B, A, so the offered slot ends
        // last, where the upward travel stops.
        if (!_isDownDirection) child->SetAsFirstSibling();
    }
}

void RouletteSkillsColumn::Roll() {
    _roll.Stop();
    _roll = StartRoutine(RollRoutine());
}

hf::Routine RouletteSkillsColumn::RollRoutine() {
    float start = ColumnY();
    float direction = _isDownDirection ? 1.f : -1.f;
    float target = _isDownDirection ? 0 : _totalHeight;
    float timer = 0;
    while (true) {
        timer += GetTime().deltaTime;
        float v = hf::Clamp01(timer / _rollTime);
        // The spring is added outside the clamp, so it can carry the column past either end.
        // Rolling from 0 to 440 with curve 0.5, spring 0.1 and power 200 gives 220 - 20 = 200.
        float y = start + (target - start) * hf::Clamp01(_animationCurve.Evaluate(v)) +
                  _springCurve.Evaluate(v) * _springPower * direction;
        SetColumnY(y);
        // Tested after the move, so the position for v = 1 is always written, however long the
        // last frame was.
        if (v >= 1) break;
        co_await hf::NextFrame{};
    }
}

}  // namespace hive
