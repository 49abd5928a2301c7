/*
 * Runs the skill choice from the first roll to the final pick. Init receives the offer and a
 * callback, prepares the re-roll button and the roulette, and starts the first roll. TryRerrol
 * takes the price, swaps the offer and rolls again through the same RollRoutine. OnSlotChoosed,
 * called by the roulette, collects the skill, runs the callback and closes the window. _roll and
 * IsCompleted decide which of these actions are still accepted.
 */
#include "game/ui/skills/SkillsChooseWindow.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/ParameterBonusStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/profile/WalletService.h"
#include "game/ui/skills/PricedButton.h"
#include "game/ui/skills/SkillSlotView.h"
#include "game/ui/skills/SkillsChooseRoulette.h"

namespace hive {

void SkillsChooseWindow::Describe(hf::Fields& fields) {
    Window::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_panel", _panel);
    fields.Required("_rerollButton", _rerollButton);
    fields.Required("_roulette", _roulette);
    fields.Optional("_preStartWait", _preStartWait);
    fields.Optional("_afterWait", _afterWait);
    fields.Constructor(this, &SkillsChooseWindow::Constructor);
}

void SkillsChooseWindow::Constructor(ISoundEffectService& soundEffectService,
                                     IVibrationService& vibrationService, ISkillService& skillService,
                                     IWalletService& walletService, IAnalyticsTracker& analytics) {
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
    _skillService = &skillService;
    _walletService = &walletService;
    _analytics = &analytics;
}

void SkillsChooseWindow::Init(const SkillList& collection,
                              std::function<void(const ParameterBonusStaticData&)> onSuccessCollect) {
    _collection = collection;
    _onSuccessCollect = std::move(onSuccessCollect);
    _rerollButton->Init(_skillService->GetPriceForReroll(), [this] { TryRerrol(); });
    _rerollButton->Object().SetActive(_skillService->CanReroll());
    _roulette->Init(*this, _collection);
    ScalePanel(*_panel);
    // Comes last because RollRoutine without a re-roll spins the columns that _roulette->Init has
    // just built.
    StartRollRoulette(false);
}

bool SkillsChooseWindow::IsActive() const {
    return _roulette->IsActive();
}

void SkillsChooseWindow::StartRollRoulette(bool isReroll) {
    if (_roll.IsRunning()) throw hf::InvalidOperationError("roll is started");
    _roll = StartRoutine(RollRoutine(isReroll));
}

hf::Routine SkillsChooseWindow::RollRoutine(bool isReroll) {
    // The button stays disabled through hiding and spinning, and is enabled again only when the
    // whole roll has ended.
    _rerollButton->Disable();
    float preStartWait = _preStartWait;
    if (isReroll) {
        // The old slots must finish hiding before InitRouletteColumns, which clears the slot list
        // that HideOldCollection waits on.
        co_await _roulette->HideOldCollection();
        _roulette->SetCollection(_collection);
        _roulette->InitRouletteColumns();
        // With the default values a first roll waits 1 second before spinning, while a re-roll
        // spins as soon as its new columns are ready.
        preStartWait = 0;
    }
    hf::RoutineHandle roll = _roulette->RollRoulette(preStartWait, _afterWait);
    co_await roll;
    _rerollButton->Enable();
}

// The checks come before the payment: StartRollRoulette throws while a roll runs, so checking
// later would take the price and then fail. A wallet that cannot cover the price ends the call
// silently.
void SkillsChooseWindow::TryRerrol() {
    if (_roll.IsRunning()) return;
    // Once a skill is chosen the window is closing: a re-roll would only take gems.
    if (IsCompleted) return;
    Price price = _skillService->GetPriceForReroll();
    if (!_walletService->CanRemove(price)) return;
    _walletService->Remove(price);
    _analytics->TrackSkillReroll(price.Amount);
    _soundEffectService->Whoosh();
    _soundEffectService->Purchase();
    // The current offer goes to the service and is replaced by the result; RollRoutine hands the
    // new one to the roulette after the old slots are hidden.
    _collection = _skillService->Reroll(_collection);
    StartRollRoulette(true);
}

void SkillsChooseWindow::OnSlotChoosed(const ParameterBonusStaticData& skill) {
    if (IsCompleted) return;
    // The service is told first, so the skill has already been submitted as collected when the
    // callback runs.
    _skillService->Collect(skill.TypeID());
    if (_onSuccessCollect) _onSuccessCollect(skill);
    IsCompleted = true;
    Close();
}

void SkillsChooseWindow::Close() {
    _soundEffectService->Whoosh();
    PlayHide(*_animator);
}

hf::SceneObject* SkillsChooseWindow::GetRandomSkillSlot() const {
    // Checked here because GetMostRareSlot throws when there is no slot to return.
    if (_roulette->OfferedSlots().empty()) return nullptr;
    return &_roulette->GetMostRareSlot().Object();
}

// Deactivates the button's object instead of calling Disable, which RollRoutine pairs with Enable
// on each roll.
void SkillsChooseWindow::DisableReroll() {
    _rerollButton->Object().SetActive(false);
}

}  // namespace hive
