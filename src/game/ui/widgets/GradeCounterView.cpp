/*
 * Draws a level as a row of images, switching each between an on and an off sprite. The base class
 * works on a list that is bound as a field or gathered by Collect. The scalable variant builds
 * that list from a template in Init, which has to run before Show for the new pips to be painted.
 * The updateable variant adds an animator flag on the last lit pip.
 */
#include "game/ui/widgets/GradeCounterView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Graphic.h"

namespace hive {

void GradeCounterView::Describe(hf::Fields& fields) {
    fields.Required("_onSprite", _onSprite);
    fields.Required("_offSprite", _offSprite);
    fields.Optional("_images", _images);
    fields.Action("Collect", this, &GradeCounterView::Collect);
}

void GradeCounterView::Show(int activeCount) {
    for (size_t i = 0; i < _images.size(); ++i) {
        hf::Image* image = _images[i].TryGet();
        if (!image) continue;
        // A count of 2 lights indexes 0 and 1. Zero or less lights none, and a count above the
        // row's length lights the whole row.
        bool on = static_cast<int>(i) < activeCount;
        image->SetSprite(on ? _onSprite.Shared() : _offSprite.Shared());
    }
}

void GradeCounterView::Collect() {
    _images.clear();
    for (hf::Image* image : Object().GetComponentsInChildren<hf::Image>(true))
        if (&image->Object() != &Object()) _images.emplace_back(image);
}

void GradeCounterViewScalable::Describe(hf::Fields& fields) {
    GradeCounterView::Describe(fields);
    fields.Required("_pipTemplate", _pipTemplate);
    fields.Required("_parent", _parent);
    fields.Optional("_maxValue", _maxValue);
}

void GradeCounterViewScalable::Init(int maxValue) {
    _maxValue = maxValue;
    // The template only serves as a source and stays hidden; each copy is activated separately
    // below.
    _pipTemplate->Object().SetActive(false);
    // The previous pips are destroyed before the list is cleared, since their references would be
    // lost otherwise. This lets Init be called again with another maximum.
    for (auto& image : _images)
        if (hf::Image* made = image.TryGet()) made->Object().Destroy();
    _images.clear();
    hf::InstantiateOptions options;
    options.parent = _parent.TryGet();
    for (int i = 0; i < maxValue; ++i) {
        hf::Image& copy = hf::Instantiate(*_pipTemplate, options);
        copy.Object().SetActive(true);
        _images.emplace_back(&copy);
    }
}

void UpdateableGradeView::Show(int activeCount) {
    GradeCounterView::Show(activeCount);
    for (size_t i = 0; i < _images.size(); ++i) {
        hf::Image* image = _images[i].TryGet();
        if (!image) continue;
        if (auto* animator = image->Object().GetComponent<hf::Animator>())
            animator->SetBool(ActiveParameter, static_cast<int>(i) == activeCount - 1);
    }
}

}  // namespace hive
