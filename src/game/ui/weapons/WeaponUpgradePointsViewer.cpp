/*
 * Builds a row of bars, colours them by the number of active points and plays a short scale pulse
 * on one of them. Init creates the bars, and OnUpdate stores a new count, recolours the row and
 * starts the Pulse routine. UpdateView is the common reset: it restores both colour and scale, so
 * it also clears up after an interrupted pulse.
 */
#include "game/ui/weapons/WeaponUpgradePointsViewer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace hive {

void WeaponUpgradePointsViewer::Describe(hf::Fields& fields) {
    fields.Required("_barPrefab", _barPrefab);
    fields.Required("_barsField", _barsField);
    fields.Optional("_scaleCurve", _scaleCurve);
    fields.Optional("_animateTime", _animateTime);
    fields.Optional("_onColor", _onColor);
    fields.Optional("_offColor", _offColor);
}

// Meant for an empty row: bars are appended, and none from an earlier call are removed.
void WeaponUpgradePointsViewer::Init(int maxPoints, int activePoints) {
    _maxPoints = maxPoints;
    _activePoints = activePoints;
    hf::InstantiateOptions options;
    options.parent = _barsField.TryGet();
    for (int i = 0; i < maxPoints; ++i) {
        hf::Image& bar = hf::Instantiate(*_barPrefab.Get(), options);
        bar.Object().SetActive(true);
        _bars.emplace_back(&bar);
    }
    UpdateView();
}

void WeaponUpgradePointsViewer::UpdateView() {
    for (size_t i = 0; i < _bars.size(); ++i) {
        hf::Image* bar = _bars[i].TryGet();
        if (!bar) continue;
        bar->SetColor(static_cast<int>(i) < _activePoints ? _onColor : _offColor);
        bar->Object().SetLocalScale(hf::Vec3(1));
    }
}

void WeaponUpgradePointsViewer::OnUpdate(int newActivePoints) {
    // Turns a count into the index of the last lit bar: 3 points give index 2, the third bar. The
    // clamp keeps a count of 0 from producing -1.
    int index = std::clamp(newActivePoints - 1, 0, _maxPoints);
    // The older pulse has to end before a new one starts, or two routines would write bar scales
    // at the same time.
    if (_pulse.IsRunning()) {
        UpdateView();
        _pulse.Stop();
    }
    _activePoints = newActivePoints;
    UpdateView();
    _pulseStarted = true;
    _pulse = StartRoutine(Pulse(index));
}

hf::Routine WeaponUpgradePointsViewer::Pulse(int index) {
    // The clamp in OnUpdate lets through an index equal to the maximum. With 5 bars and a count of
    // 7 the index is 5, one past the end, so the routine finishes here. An empty row ends here
    // too.
    if (index >= static_cast<int>(_bars.size())) co_return;
    float time = 0;
    while (true) {
        time += GetTime().deltaTime;
        float v = hf::Clamp01(time / _animateTime);
        // The curve value is added to the normal scale of 1. The last step evaluates the curve at
        // 1 and nothing resets the scale afterwards, so the curve should end at 0 for the bar to
        // return to its size.
        if (hf::Image* bar = _bars[static_cast<size_t>(index)].TryGet())
            bar->Object().SetLocalScale(hf::Vec3(1 + _scaleCurve.Evaluate(v)));
        if (v >= 1) break;
        co_await hf::NextFrame{};
    }
}

void WeaponUpgradePointsViewer::OnDisabled() {
    if (!_pulseStarted) return;
    _pulseStarted = false;
    // Disabling can catch a bar in the middle of its pulse, and this puts it back to scale 1. If
    // the pulse had already finished, the reset is just repeated.
    UpdateView();
}

void WeaponUnlockInfoViewer::Describe(hf::Fields& fields) {
    fields.Required("_text", _text);
}

void WeaponUnlockInfoViewer::Show(int unlockLevel) {
    Object().SetActive(true);
    _text->SetText(fmt::format("Chapter {}", unlockLevel));
}

}  // namespace hive
