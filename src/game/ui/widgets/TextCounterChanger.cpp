/*
 * Steps a shown integer towards a target once per frame and keeps the coins loop sounding
 * meanwhile. ChangeValue replaces a running count with a new one that starts from the value on
 * show, so an interrupted count goes on without a jump. ForceChangeValue and the count share
 * _currentValue, which UpdateText turns into text.
 */
#include "game/ui/widgets/TextCounterChanger.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/feedback/SoundEffectService.h"

namespace hive {

void TextCounterChanger::Describe(hf::Fields& fields) {
    fields.Optional("_changeTime", _changeTime);
    fields.Required("_text", _text);
    fields.Constructor(this, &TextCounterChanger::Constructor);
}

void TextCounterChanger::Constructor(ISoundEffectService& soundService) {
    _soundService = &soundService;
}

// Count silences the loop only after its last step, so a component disabled before that has to do
// it here.
void TextCounterChanger::OnDisabled() {
    if (_soundService && _soundService->IsCoinsLoopPlayed()) _soundService->CoinsLoop(false);
}

void TextCounterChanger::ForceChangeValue(int value) {
    _currentValue = value;
    UpdateText();
}

void TextCounterChanger::ChangeValue(int targetValue, float speedMult) {
    if (_count.IsRunning()) _count.Stop();
    _count = StartRoutine(Count(targetValue, speedMult));
}

// Stores "a<n>b" as a, line break, b; the loop's own increment skips the third character of the
// mark. The text on show changes at the next UpdateText.
void TextCounterChanger::SetPrefix(const std::string& prefix) {
    std::string text;
    text.reserve(prefix.size());
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (prefix.compare(i, 3, "<n>") == 0) {
            text += '\n';
            i += 2;
        } else {
            text += prefix[i];
        }
    }
    _prefix = std::move(text);
}

void TextCounterChanger::SetSuffix(const std::string& suffix) {
    _suffix = suffix;
}

void TextCounterChanger::UpdateText() {
    _text->SetText(fmt::format("{0}{1}{2}", _prefix, _currentValue, _suffix));
}

hf::Routine TextCounterChanger::Count(int targetValue, float speedMult) {
    if (!_soundService->IsCoinsLoopPlayed()) _soundService->CoinsLoop(true);
    int start = _currentValue;
    float targetTime = _changeTime * speedMult;
    float elapsed = 0;
    // A zero-length count shows its target at once instead of dividing zero by zero.
    float t = 0;
    while (true) {
        elapsed += GetTime().unscaledDeltaTime;
        t = targetTime > 0 ? hf::Clamp01(elapsed / targetTime) : 1;
        // From 10 to 15 at t 0.5 this gives 12.5, which nearbyint takes to the even 12 in the
        // default rounding mode; at t 1 it is exactly the target.
        double value = start + static_cast<double>(targetValue - start) * t;
        _currentValue = static_cast<int>(std::nearbyint(value));
        UpdateText();
        co_await hf::NextFrame{};
        if (t >= 1) break;
    }
    if (_soundService->IsCoinsLoopPlayed()) _soundService->CoinsLoop(false);
    _count = {};
}

}  // namespace hive
