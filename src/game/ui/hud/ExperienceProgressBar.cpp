/*
 * Draws the experience share with two fillers: the upper one shows the value reached so far, the
 * lower one previews the target while a fill runs. Init connects to the experience controller and
 * draws its current state, so the services must be injected before it. Each later change goes
 * through OnExperienceChanged, which either snaps to the controller's value or starts Fill. After
 * a level-up, Fill calls OnExperienceChanged itself to show what is left over for the new level.
 */
#include "game/ui/hud/ExperienceProgressBar.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/ui/hud/HudScreen.h"

namespace hive {

void ExperienceProgressBar::Describe(hf::Fields& fields) {
    fields.Optional("_maxSize", _maxSize);
    fields.Required("_animator", _animator);
    fields.Required("_downFiller", _downFiller);
    fields.Required("_upFiller", _upFiller);
    fields.Required("_levelText", _levelText);
    fields.Required("_progressText", _progressText);
    fields.Constructor(this, &ExperienceProgressBar::Constructor);
}

void ExperienceProgressBar::Constructor(ILevelLoopService& levelLoopService) {
    _levelLoopService = &levelLoopService;
}

void ExperienceProgressBar::Init() {
    Subscribe();
    ShowCurrent();
    Object().SetLocalScale(hf::Vec3(1) * HudScreen::ScaleMult(*this));
}

void ExperienceProgressBar::OnEnabled() {
    // A fill stopped by the hidden display would leave the bar at a stale value and level.
    if (_isSubscribed) ShowCurrent();
}

void ExperienceProgressBar::OnDestroyed() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _levelLoopService->ExperienceController().ExperienceChanged.Disconnect(
        this, &ExperienceProgressBar::OnExperienceChanged);
}

void ExperienceProgressBar::Subscribe() {
    // Lets Init run again without connecting the handler a second time, which would handle each
    // change twice.
    if (_isSubscribed) return;
    _levelLoopService->ExperienceController().ExperienceChanged.Connect(
        this, &ExperienceProgressBar::OnExperienceChanged);
    _isSubscribed = true;
}

void ExperienceProgressBar::ShowCurrent() {
    _downFiller->Object().SetActive(false);
    _currentValue = _levelLoopService->ExperienceController().Percent();
    DrawFiller(*_upFiller, _currentValue);
    UpdateTexts();
}

void ExperienceProgressBar::DrawFiller(hf::RectTransform& filler, float value) const {
    // Only the width changes: with the default size of 890, a value of 0.5 gives 445, and the
    // height is kept.
    filler.SetSizeDelta({_maxSize * value, filler.SizeDelta().y});
}

void ExperienceProgressBar::UpdateTexts() {
    int level = _levelLoopService->ExperienceController().CurrentExperienceLevel();
    // The stored level starts at -1, so the first call writes the label; after that it is
    // rewritten only when the level differs.
    if (level != _oldLevelNum) {
        _oldLevelNum = level;
        _levelText->SetText(fmt::format("{0}", level));
    }
    // Rounded down: a bar just short of full must not read 100. The small slack keeps 0.29 from
    // reading 28 through the float's error.
    int percent = static_cast<int>(std::floor(_currentValue * 100 + 1e-4f));
    _progressText->SetText(fmt::format("{0}%", percent));
}

void ExperienceProgressBar::OnExperienceChanged(float target) {
    // Only a rise above the threshold is animated: from 0.40, a target of 0.50 fills, while 0.42
    // or any drop snaps. The comparison uses the value on display, so a gain during a fill
    // continues from the point the bar has reached.
    if (std::abs(_currentValue - target) > JumpThreshold && _currentValue < target) {
        if (_fillRoutine.IsRunning()) _fillRoutine.Stop();
        _fillRoutine = StartRoutine(Fill(target));
        return;
    }
    ShowCurrent();
}

hf::Routine ExperienceProgressBar::Fill(float target) {
    // Longer gains take longer: from 0.25 to 0.75 the fill lasts 0.5 * 2 + 0.1 = 1.1 seconds.
    float duration = std::abs(_currentValue - target) * 2 + 0.1f;
    float start = _currentValue;
    _downFiller->Object().SetActive(true);
    DrawFiller(*_downFiller, target);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetTime().unscaledDeltaTime;
        // The clamp keeps a long last frame from carrying the bar past the target.
        _currentValue = start + (target - start) * hf::Clamp01(elapsed / duration);
        DrawFiller(*_upFiller, _currentValue);
        co_await hf::NextFrame{};
        UpdateTexts();
    }
    _downFiller->Object().SetActive(false);
    // Cleared before the call at the end, which would otherwise find this routine running and stop
    // it from within itself.
    _fillRoutine = {};
    if (target < 1) co_return;
    // The new level starts from an empty bar, so the leftover counts as a rise from 0. If the
    // controller now reports 0.3, a second fill of 0.7 seconds starts; 0.01 is under the threshold
    // and snaps.
    _currentValue = 0;
    DrawFiller(*_upFiller, 0);
    UpdateTexts();
    _animator->Play(LevelUpState);
    OnExperienceChanged(_levelLoopService->ExperienceController().Percent());
}

}  // namespace hive
