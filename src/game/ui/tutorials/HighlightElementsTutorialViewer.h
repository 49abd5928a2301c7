#pragma once
// A tutorial step that dims the screen and lifts chosen elements above the dimming.
#include <functional>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/ui/tutorials/TutorialViewer.h"

namespace hf {
class CanvasGroup;
}

namespace hive {

class FakeElementViewer;

/// Fades its panel in over 0.6 s and lifts `_targetElements`; hiding fades out and puts them back.
class HighlightElementsTutorialViewer : public TutorialViewer {
public:
    static constexpr float ShowTime = 0.6f;
    static constexpr float HideTime = 0.6f;
    static constexpr float MaxAlpha = 0.65f;

    void Describe(hf::Fields& fields) override;
    void Show() override;
    void Hide() override;
    void OnHided() override;

    const hf::TemplateRef<FakeElementViewer>& GetFakeElementPrefab(hf::SceneObject& element) const;
    /// The stand-ins made by the last show; some may be gone.
    const std::vector<hf::Ref<FakeElementViewer>>& FakeElements() const { return _fakeElements; }
    hf::CanvasGroup& FadePanel() const { return *_fadePanel; }

protected:
    std::vector<hf::Ref<hf::SceneObject>> _targetElements;

private:
    hf::Routine Fade(float from, float to, float time, bool fadeOut, std::function<void()> onEnd);
    void LiftElements();

    hf::Ref<hf::CanvasGroup> _fadePanel;
    hf::Ref<hf::SceneObject> _fakeElementsField;
    hf::TemplateRef<FakeElementViewer> _fakeElementPrefab;
    bool _canShowElements = true;
    std::vector<hf::Ref<FakeElementViewer>> _fakeElements;
    hf::RoutineHandle _fade;
};

}  // namespace hive
