/*
 * Lets the player step through the levels and start the chosen one. An arrow click goes through
 * `SelectLevel`, which stores the index, tells the level manager, redraws the picture, lock and
 * arrows, then fires `SelectedChanged`; `StartGameButton` listens and switches between its normal,
 * locked and coming-soon looks. `LocationMenu::Init` sets up the selector before the button, as
 * the button reads the selected index at the end of its own `Init`. Arrow clicks are dropped while
 * a change animation runs, and start clicks once a level is starting.
 */
#include "game/ui/lobby/LocationMenu.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/TweenModule.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/LevelStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/flow/GameStateConductor.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/TutorialService.h"
#include "game/ui/lobby/LobbyHud.h"
#include "game/ui/lobby/LobbyStartupInfoControl.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace hive {

void LevelSelector::Describe(hf::Fields& fields) {
    fields.Required("_icoAnimator", _icoAnimator);
    fields.Required("_levelIcoImage", _levelIcoImage);
    fields.Required("_lockedLevelIcoImage", _lockedLevelIcoImage);
    fields.Required("_levelNameText", _levelNameText);
    fields.Required("_prewButton", _prewButton);
    fields.Required("_nextButton", _nextButton);
    fields.Optional("_nextAnimatedButton", _nextAnimatedButton);
    fields.Optional("_lockedMaterial", _lockedMaterial);
    fields.Required("_lock", _lock);
    fields.Optional("_blockedNextShakeDuration", _blockedNextShakeDuration);
    fields.Optional("_blockedNextShakeStrength", _blockedNextShakeStrength);
    fields.Optional("_lastLevelNextButtonAlpha", _lastLevelNextButtonAlpha);
    fields.Constructor(this, &LevelSelector::Constructor);
}

void LevelSelector::Constructor(ILevelManagerService& levelManager, IStaticDataService& staticData,
                                IVibrationService& vibrationService, ISoundEffectService& soundService,
                                IAnalyticsTracker& analytics, hf::AssetStore& assets) {
    _levelManager = &levelManager;
    _staticData = &staticData;
    _vibrationService = &vibrationService;
    _soundService = &soundService;
    _analytics = &analytics;
    _assets = &assets;
    _prewButton->Clicked.Connect(this, &LevelSelector::SelectPrewLevel);
    _nextButton->Clicked.Connect(this, &LevelSelector::SelectNextLevel);
}

void LevelSelector::OnCreated() {
    // The colour is read before `UpdateButtons` may dim it; until it is kept, that method leaves
    // the tint alone.
    if (hf::Graphic* graphic = _nextButton->TargetGraphic()) {
        _nextNormalColor = graphic->GetColor();
        _nextColorKept = true;
    }
}

void LevelSelector::OnDisabled() {
    // A new-level animation shows the lock even over an open level. If the object is disabled in
    // the middle, the lock goes back to the level's true state.
    _lock->SetActive(!IsCorrectLevel());
}

int LevelSelector::LevelsCount() const {
    return _levelManager->LevelsCount();
}

bool LevelSelector::IsCorrectLevel() const {
    // With progress 3, levels 0 to 3 pass and 4 fails; with progress 9, level 7 still fails
    // because of the upper limit of 6.
    return _selectedLevelIndex <= LastPlayableLevelIndex &&
           _levelManager->LevelProgress() >= _selectedLevelIndex;
}

void LevelSelector::Init() {
    // At least 1, so an empty level list can't cause a division by zero. With 10 levels, progress
    // 12 wraps to 2, while progress 8 stays 8 and is then cut to 6.
    int count = std::max(LevelsCount(), 1);
    int index = std::min(_levelManager->LevelProgress() % count, LastPlayableLevelIndex);
    _selectedLevelIndex = index;
    SelectLevel(index, false);
    UpdateButtons();
}

void LevelSelector::SelectLevel(int level, bool newLevel) {
    _selectedLevelIndex = level;
    // The manager must learn of the level before `CurrentLevelStaticData` is read, or the picture
    // and name would belong to the level shown before.
    _levelManager->SelectLevel(level);
    _lock->SetActive(!IsCorrectLevel());
    const LevelStaticData* data = _levelManager->CurrentLevelStaticData();
    std::shared_ptr<const hf::Sprite> ico;
    if (data && !data->ICO.empty()) ico = _assets->Load<hf::Sprite>(data->ICO);
    _levelIcoImage->SetSprite(ico);
    _lockedLevelIcoImage->SetSprite(ico);
    _levelIcoImage->SetMaterial(IsCorrectLevel() ? nullptr : _lockedMaterial.Shared());
    _levelNameText->SetText(data ? data->LevelName : std::string());
    UpdateButtons();
    // Fires after the index and the manager are updated, since `StartGameButton` reads the
    // selector's index back.
    SelectedChanged();
    PlayChangeAnimation(newLevel);
}

void LevelSelector::UpdateButtons() {
    int i = _selectedLevelIndex;
    int n = LevelsCount();
    _prewButton->Object().SetActive(i > 0);
    _nextButton->Object().SetActive(n > 1);
    // Stays clickable on the last level, so that a click there reaches `PlayBlockedNext`.
    _nextButton->SetInteractable(n > 1);
    if (auto* animated = _nextAnimatedButton.TryGet()) animated->hf::Component::SetEnabled(i < n - 1);
    if (hf::Graphic* graphic = _nextButton->TargetGraphic(); graphic && _nextColorKept) {
        if (i < n - 1) {
            graphic->SetColor(_nextNormalColor);
        } else {
            // Both branches start from the kept colour, so repeated updates don't darken it
            // further. A disabled alpha of 0.5 and a normal alpha of 1 give 0.5 * 1 * 0.7 = 0.35.
            hf::Color d = _nextButton->DisabledColor(), n0 = _nextNormalColor;
            hf::Color dimmed(d.r * n0.r, d.g * n0.g, d.b * n0.b, d.a * n0.a * _lastLevelNextButtonAlpha);
            graphic->SetColor(dimmed);
        }
    }
}

void LevelSelector::PlayChangeAnimation(bool newLevel) {
    // A selection made during a running animation still takes effect; it just isn't animated.
    if (!Object().ActiveInHierarchy() || _changeAnimation.IsRunning()) return;
    _changeAnimation = StartRoutine(ChangeAnimation(newLevel));
}

hf::Routine LevelSelector::ChangeAnimation(bool newLevel) {
    _icoAnimator->Play(newLevel ? NewState : ChangeState);
    _lock->SetActive(!IsCorrectLevel() || newLevel);
    // Real time, so a slowed or stopped game clock can't hold up the arrows, which stay blocked
    // until the handle is cleared.
    co_await hf::RealSeconds{newLevel ? 1.1 : 0.4};
    _changeAnimation = {};
}

void LevelSelector::SelectNextLevel() {
    if (!CanChange()) return;
    int i = _selectedLevelIndex;
    int n = LevelsCount();
    // With 10 levels, index 9 is refused and index 8 moves on to 9. Locked levels aren't refused:
    // they can be viewed, just not started.
    if (i >= n - 1) {
        PlayBlockedNext();
        return;
    }
    SelectLevel(std::min(i + 1, n - 1), false);
    _analytics->TrackLobbyLevelSelect(_selectedLevelIndex);
    _soundService->Click();
    _vibrationService->SoftImpact(false);
}

void LevelSelector::SelectPrewLevel() {
    if (!CanChange()) return;
    SelectLevel(std::max(_selectedLevelIndex - 1, 0), false);
    _analytics->TrackLobbyLevelSelect(_selectedLevelIndex);
    _soundService->Click();
    _vibrationService->SoftImpact(false);
}

void LevelSelector::PlayBlockedNext() {
    _soundService->Wrong();
    _vibrationService->MediumImpact(false);
    auto* tweens = GetRuntime().FindModule<hf::TweenModule>();
    if (!tweens) return;
    hf::SceneObject& next = _nextButton->Object();
    // Quick repeated clicks would otherwise run several shakes on the same object.
    tweens->Kill(next);
    hf::TweenSettings settings;
    settings.unscaled = true;
    tweens->ShakePosition(next, _blockedNextShakeDuration, hf::Vec3(_blockedNextShakeStrength, 0, 0), 14, 90,
                          true, std::move(settings));
}

void StartGameButton::Describe(hf::Fields& fields) {
    fields.Required("_levelSelector", _levelSelector);
    fields.Required("_button", _button);
    fields.Required("_animatedButton", _animatedButton);
    fields.Optional("_images", _images);
    fields.Optional("_texts", _texts);
    fields.Optional("_disabledMaterial", _disabledMaterial);
    fields.Constructor(this, &StartGameButton::Constructor);
}

void StartGameButton::Constructor(ILevelManagerService& levelManager, IVibrationService& vibrationService,
                                  ISoundEffectService& soundEffectService,
                                  IGameStateConductor& gameStateConductor, ITutorialService& tutorialService,
                                  IAnalyticsTracker& analytics) {
    _levelManager = &levelManager;
    _vibrationService = &vibrationService;
    _soundEffectService = &soundEffectService;
    _gameStateConductor = &gameStateConductor;
    _tutorialService = &tutorialService;
    _analytics = &analytics;
}

void StartGameButton::OnDestroyed() {
    if (!_isSubscribed) return;
    // The selector may already be gone during teardown.
    if (auto* selector = _levelSelector.TryGet())
        selector->SelectedChanged.Disconnect(this, &StartGameButton::OnLevelChanged);
    _isSubscribed = false;
}

void StartGameButton::Init(LobbyHud& lobbyHud) {
    _lobbyHud = &lobbyHud;
    _defaultButtonTexts.clear();
    // The original labels must be read before `OnLevelChanged` overwrites them with the locked or
    // coming-soon text.
    for (auto& text : _texts) _defaultButtonTexts.push_back(text->GetText());
    _button->Clicked.Connect(this, &StartGameButton::StartGame);
    if (!_isSubscribed) {
        _levelSelector->SelectedChanged.Connect(this, &StartGameButton::OnLevelChanged);
        _isSubscribed = true;
    }
    // The selector's own `Init` fires its signal before this subscription exists, so the first
    // state is applied by hand.
    OnLevelChanged();
}

void StartGameButton::OnLevelChanged() {
    int selected = _levelSelector->SelectedLevelIndex();
    // With progress 3, level 5 reads "Locked"; level 7 reads "Coming Soon" whatever the progress.
    // `StartGame` doesn't repeat this test and relies on the button being disabled.
    bool playable = selected <= LastPlayableLevelIndex && _levelManager->LevelProgress() >= selected;
    _button->SetEnabled(playable);
    _animatedButton->SetEnabled(playable);
    std::shared_ptr<const hf::UiMaterial> material = playable ? nullptr : _disabledMaterial.Shared();
    for (auto& image : _images) image->SetMaterial(material);
    for (size_t k = 0; k < _texts.size(); ++k) {
        _texts[k]->SetMaterial(material);
        std::string text = playable
                               ? (k < _defaultButtonTexts.size() ? _defaultButtonTexts[k] : std::string())
                           : selected > LastPlayableLevelIndex ? ComingSoonText
                                                               : LockedText;
        _texts[k]->SetText(std::move(text));
    }
}

void StartGameButton::StartGame() {
    if (_isLevelStarting) return;
    // Tutorials run inside the start-up sequence, so the StartGame tutorial needs this exception,
    // or the click it waits for would be ignored.
    if (_lobbyHud && _lobbyHud->StartupInfoControl().IsActive() &&
        _tutorialService->CurrentTutorialTypeID() != TutorialTypeID::StartGame)
        return;
    // Not reset in this class, so a second click can't enter the game loop again.
    _isLevelStarting = true;
    _soundEffectService->Click();
    _vibrationService->MediumImpact(false);
    _analytics->TrackLobbyPlay(_levelSelector->SelectedLevelIndex());
    _gameStateConductor->EnterGameLoopState();
}

void LocationMenu::Describe(hf::Fields& fields) {
    LobbyMenu::Describe(fields);
    fields.Required("_levelSelector", _levelSelector);
    fields.Required("_startGameButton", _startGameButton);
}

void LocationMenu::Init(MainMenu& mainMenu) {
    // The base keeps `mainMenu` and closes the menu; `MainMenu::Init` opens the tab once the menus
    // are set up.
    LobbyMenu::Init(mainMenu);
    _levelSelector->Init();
    _startGameButton->Init(*mainMenu.LobbyHud());
}

}  // namespace hive
