/*
 * Plays a counter's entrance animation and then counts its text up from zero. Init sets the target
 * and the starting text, Show starts the animation and a routine, and the routine waits for
 * OnShowAnimationCompleted before it hands the target to the TextCounterChanger. The currency
 * variant extends Init with the icon of its currency.
 */
#include "game/ui/windows/LevelStatsCounterViewer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/ui/Graphic.h"
#include "game/data/StaticDataService.h"
#include "game/ui/widgets/TextCounterChanger.h"

namespace hive {

void LevelStatsCounterViewer::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_counterText", _counterText);
    fields.Optional("_prefix", _prefix);
    fields.Optional("_multCount", _multCount);
    fields.Action("OnShowAnimationCompleted", this, &LevelStatsCounterViewer::OnShowAnimationCompleted);
}

void LevelStatsCounterViewer::Init(int targetCount) {
    _targetCount = targetCount;
    // The prefix goes in first, because ForceChangeValue rebuilds the text; with the default
    // prefix it reads "x0".
    _counterText->SetPrefix(_prefix);
    _counterText->ForceChangeValue(0);
}

void LevelStatsCounterViewer::Show() {
    _animator->Play(ShowState);
    _isShowed = false;
    StartRoutine(ShowRoutine());
}

bool LevelStatsCounterViewer::IsActive() const {
    return _isShowed ? _counterText->IsActive() : true;
}

void LevelStatsCounterViewer::OnShowAnimationCompleted() {
    _isShowAnimationCompleted = true;
}

hf::Routine LevelStatsCounterViewer::ShowRoutine() {
    co_await hf::NextFrame{};
    co_await hf::Until([this] { return _isShowAnimationCompleted; });
    // Small amounts count for a shorter time: with _multCount 200, a target of 50 gives 0.25 of
    // the full time, 500 is clamped to 1, and 0 gives a count of no length that shows its target
    // at once. The casts avoid an integer division, which would turn 50 / 200 into 0.
    float speedMult =
        _multCount > 0 ? hf::Clamp01(static_cast<float>(_targetCount) / static_cast<float>(_multCount)) : 1;
    // The count starts before _isShowed is set, so IsActive has no moment of false between the
    // entrance and the counting.
    _counterText->ChangeValue(_targetCount, speedMult);
    _isShowed = true;
}

void CurrencyRewardCounterViewer::Describe(hf::Fields& fields) {
    LevelStatsCounterViewer::Describe(fields);
    fields.Required("_currencyTypeID", _currencyTypeID);
    fields.Required("_icoImage", _icoImage);
    fields.Constructor(this, &CurrencyRewardCounterViewer::Constructor);
}

void CurrencyRewardCounterViewer::Constructor(IStaticDataService& staticData, hf::AssetStore& assets) {
    _staticData = &staticData;
    _assets = &assets;
}

void CurrencyRewardCounterViewer::Init(int targetCount) {
    LevelStatsCounterViewer::Init(targetCount);
    const std::string& icon = _staticData->Balance().CurrencySpritesStorage.GetIco(_currencyTypeID);
    // A currency without an icon name leaves the image with the sprite it already has.
    if (!icon.empty()) _icoImage->SetSprite(_assets->Load<hf::Sprite>(icon));
}

}  // namespace hive
