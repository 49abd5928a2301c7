/*
 * Splits the tab into a selector that holds the shown level index and a start button that follows
 * it. The button subscribes to `SelectedChanged` and reads the index back, while the selector
 * knows nothing of the button. `LocationMenu` refers to both and sets them up in that order. The
 * services are raw pointers, null until `Constructor` runs, so it has to come before `Init`.
 */
#pragma once
// The location tab: a selector that steps through the level list, and the button that starts the level.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Signal.h"
#include "game/ui/lobby/LobbyMenu.h"

namespace hf {
class Animator;
class AssetStore;
class Button;
class Graphic;
class Image;
class Runtime;
class Text;
class UiMaterial;
}  // namespace hf

namespace hive {

class AnimatedButton;
class IAnalyticsTracker;
class IGameStateConductor;
class ILevelManagerService;
class ISoundEffectService;
class IStaticDataService;
class ITutorialService;
class IVibrationService;
class LobbyHud;

/// Shows one level of the list: its picture, its name and its lock. Selecting a level makes it the game's
/// current level at once.
class LevelSelector : public hf::Component {
public:
    // Zero-based and inclusive: indices 0 to 6 can be played, 7 and above count as coming soon.
    static constexpr int LastPlayableLevelIndex = 6;
    // Passed to `_icoAnimator` by name, so both names must match states that it has.
    static constexpr const char* NewState = "New";
    static constexpr const char* ChangeState = "Change";

    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelManagerService& levelManager, IStaticDataService& staticData,
                     IVibrationService& vibrationService, ISoundEffectService& soundService,
                     IAnalyticsTracker& analytics, hf::AssetStore& assets);
    void OnCreated() override;
    void OnDisabled() override;

    void Init();
    // `level` isn't clamped here, so the range is up to the caller. `newLevel` picks the 1.1 s
    // animation over the 0.4 s one and shows the lock when it starts.
    void SelectLevel(int level, bool newLevel);
    void SelectNextLevel();
    void SelectPrewLevel();

    int SelectedLevelIndex() const { return _selectedLevelIndex; }
    int LevelsCount() const;
    /// No change animation runs.
    bool CanChange() const { return !_changeAnimation.IsRunning(); }
    bool IsComingSoonLevel() const { return _selectedLevelIndex > LastPlayableLevelIndex; }
    bool IsCorrectLevel() const;

    // Fires from `SelectLevel` even when the level is the one already shown, and before the change
    // animation starts.
    hf::Signal<> SelectedChanged;

private:
    void UpdateButtons();
    void PlayChangeAnimation(bool newLevel);
    hf::Routine ChangeAnimation(bool newLevel);
    void PlayBlockedNext();

    hf::Ref<hf::Animator> _icoAnimator;
    hf::Ref<hf::Image> _levelIcoImage;
    hf::Ref<hf::Image> _lockedLevelIcoImage;
    hf::Ref<hf::Text> _levelNameText;
    hf::Ref<hf::Button> _prewButton;
    hf::Ref<hf::Button> _nextButton;
    hf::Ref<AnimatedButton> _nextAnimatedButton;
    hf::AssetRef<hf::UiMaterial> _lockedMaterial;
    hf::Ref<hf::SceneObject> _lock;
    float _blockedNextShakeDuration = 0.2f;
    float _blockedNextShakeStrength = 20;
    // An extra factor on the next button's alpha at the end of the list, on top of its disabled
    // colour.
    float _lastLevelNextButtonAlpha = 0.7f;
    int _selectedLevelIndex = 0;
    // Doubles as the block on the arrows: `CanChange` is false while it runs.
    hf::RoutineHandle _changeAnimation;
    // The next button's own colour, which stands for the normal look.
    hf::Color _nextNormalColor{1, 1, 1, 1};
    // Stays false when the button has no target graphic, and then no tint is applied.
    bool _nextColorKept = false;

    ILevelManagerService* _levelManager = nullptr;
    IStaticDataService* _staticData = nullptr;
    IVibrationService* _vibrationService = nullptr;
    ISoundEffectService* _soundService = nullptr;
    IAnalyticsTracker* _analytics = nullptr;
    hf::AssetStore* _assets = nullptr;
};

/// Starts the selected level when it is playable and reached; otherwise reads "Locked" or "Coming Soon".
class StartGameButton : public hf::Component {
public:
    // A separate copy of the selector's limit. Change both together, or the lock picture and this
    // button will disagree.
    static constexpr int LastPlayableLevelIndex = 6;
    static constexpr const char* LockedText = "Locked";
    static constexpr const char* ComingSoonText = "Coming Soon";

    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelManagerService& levelManager, IVibrationService& vibrationService,
                     ISoundEffectService& soundEffectService, IGameStateConductor& gameStateConductor,
                     ITutorialService& tutorialService, IAnalyticsTracker& analytics);
    void OnDestroyed() override;

    void Init(LobbyHud& lobbyHud);
    void StartGame();
    bool IsLevelStarting() const { return _isLevelStarting; }

private:
    void OnLevelChanged();

    hf::Ref<LevelSelector> _levelSelector;
    hf::Ref<hf::Button> _button;
    hf::Ref<AnimatedButton> _animatedButton;
    std::vector<hf::Ref<hf::Graphic>> _images;
    std::vector<hf::Ref<hf::Text>> _texts;
    hf::AssetRef<hf::UiMaterial> _disabledMaterial;

    LobbyHud* _lobbyHud = nullptr;
    // One entry per `_texts` item, in the same order, so a label is found by its index.
    std::vector<std::string> _defaultButtonTexts;
    // Guards against a second `SelectedChanged` subscription when `Init` runs again, and tells
    // `OnDestroyed` whether there is one to remove.
    bool _isSubscribed = false;
    bool _isLevelStarting = false;

    ILevelManagerService* _levelManager = nullptr;
    IVibrationService* _vibrationService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IGameStateConductor* _gameStateConductor = nullptr;
    ITutorialService* _tutorialService = nullptr;
    IAnalyticsTracker* _analytics = nullptr;
};

/// The location menu: the selector and the start button below it.
class LocationMenu : public LobbyMenu {
public:
    void Describe(hf::Fields& fields) override;
    // The method hides the enum's name inside the class, hence the `hive::` prefix.
    hive::MenuTypeID MenuTypeID() const override { return hive::MenuTypeID::Location; }
    void Init(MainMenu& mainMenu) override;

    hive::LevelSelector& LevelSelector() const { return *_levelSelector; }
    hive::StartGameButton& StartGameButton() const { return *_startGameButton; }

private:
    hf::Ref<hive::LevelSelector> _levelSelector;
    hf::Ref<hive::StartGameButton> _startGameButton;
};

}  // namespace hive
