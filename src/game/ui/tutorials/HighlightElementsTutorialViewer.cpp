#include "game/ui/tutorials/HighlightElementsTutorialViewer.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/ui/tutorials/FakeElementViewer.h"

namespace hive {

void HighlightElementsTutorialViewer::Describe(hf::Fields& fields) {
    TutorialViewer::Describe(fields);
    fields.Required("_fadePanel", _fadePanel);
    fields.Required("_fakeElementsField", _fakeElementsField);
    fields.Required("_fakeElementPrefab", _fakeElementPrefab);
    fields.Optional("_targetElements", _targetElements);
    fields.Optional("_canShowElements", _canShowElements);
}

// The element is ignored here: all targets share one template.
const hf::TemplateRef<FakeElementViewer>& HighlightElementsTutorialViewer::GetFakeElementPrefab(
    hf::SceneObject&) const {
    return _fakeElementPrefab;
}

void HighlightElementsTutorialViewer::Show() {
    TutorialViewer::Show();
    // A fade still running would go on writing the same alpha as the new one.
    _fade.Stop();
    _fade = StartRoutine(Fade(0, MaxAlpha, ShowTime, false, {}));
    if (_canShowElements) LiftElements();
}

void HighlightElementsTutorialViewer::LiftElements() {
    for (auto& element : _targetElements) {
        hf::SceneObject* target = element.TryGet();
        // Targets that no longer exist are skipped, and the rest are still lifted.
        if (!target) continue;
        hf::InstantiateOptions options;
        options.parent = _fakeElementsField.TryGet();
        auto& fake = hf::Instantiate(GetFakeElementPrefab(*target).Object(), options);
        auto* viewer = fake.GetComponent<FakeElementViewer>();
        if (!viewer) {
            // The copy is removed before the throw, so a bad template leaves no stray object on
            // the field.
            fake.Destroy();
            throw hf::InvalidOperationError("the fake element template has no FakeElementViewer");
        }
        // The stand-in places itself at the element: a rectangle's transform alone would not stay.
        viewer->MakeFakeElement(*target);
        _fakeElements.emplace_back(viewer);
    }
}

void HighlightElementsTutorialViewer::Hide() {
    _fade.Stop();
    // The fade runs on this object, which the base would switch off at once; the fade's end does it.
    _fade = StartRoutine(Fade(MaxAlpha, 0, HideTime, true, [this] { OnHided(); }));
    for (auto& fake : _fakeElements)
        if (FakeElementViewer* viewer = fake.TryGet(); viewer && !viewer->IsDestroyed()) viewer->Deactivate();
}

void HighlightElementsTutorialViewer::OnHided() {
    Object().SetActive(false);
}

hf::Routine HighlightElementsTutorialViewer::Fade(float from, float to, float time, bool fadeOut,
                                                  std::function<void()> onEnd) {
    float elapsed = 0;
    while (elapsed < time) {
        elapsed += GetTime().deltaTime;
        if (hf::CanvasGroup* panel = _fadePanel.TryGet())
            panel->SetAlpha(from + (to - from) * hf::Clamp01(elapsed / time));
        co_await hf::EndOfFrame{};
    }
    // Cleared before the callback, so that a fade started from there would keep its handle.
    _fade = {};
    // Switching the object off ends this routine, so the end callback runs first.
    if (onEnd) onEnd();
    if (fadeOut) Object().SetActive(false);
}

}  // namespace hive
