/*
 * Draws one weapon's card from the state held by the weapons service and turns taps into signals
 * or service calls. Init binds the weapon and must come before UpdateCardView, which does nothing
 * without one. A tap on the upgrade button raises Upgraded; the card does not buy anything itself
 * but leaves that to the listener, WeaponCardsContainer. The service's WeaponUpgraded signal,
 * heard while the card is enabled, starts the upgrade animation.
 */
#include "game/ui/weapons/WeaponCard.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/data/WeaponStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/weapons/WeaponUpgradeButton.h"
#include "game/ui/weapons/WeaponUpgradePointsViewer.h"

namespace hive {

void CardStateSpritesCollection::Describe(hf::Fields& fields) {
    fields.Optional("IcoField", IcoField);
    fields.Optional("ButtonField", ButtonField);
    fields.Optional("UpField", UpField);
}

void WeaponCard::Describe(hf::Fields& fields) {
    fields.Optional("WeaponRareTypeID", RareTypeID);
    fields.Required("_animator", _animator);
    fields.Required("_button", _button);
    fields.Required("_equippedMarker", _equippedMarker);
    fields.Required("_icoImage", _icoImage);
    fields.Required("_icoFieldImage", _icoFieldImage);
    fields.Required("_upFieldImage", _upFieldImage);
    fields.Required("_nameText", _nameText);
    fields.Required("_levelText", _levelText);
    fields.Required("_atkText", _atkText);
    fields.Required("_levelPoints", _levelPoints);
    fields.Required("_atkPoints", _atkPoints);
    fields.Required("_canUpgradeIndicator", _canUpgradeIndicator);
    fields.Required("_upgradeButton", _upgradeButton);
    fields.Required("_equipButton", _equipButton);
    fields.Required("_maxLevelInfo", _maxLevelInfo);
    fields.Required("_lockImage", _lockImage);
    fields.Required("_newWeaponImage", _newWeaponImage);
    fields.Required("_unlockInfoViewer", _unlockInfoViewer);
    fields.Optional("_disabledSpritesCollection", _disabledSpritesCollection);
    fields.Constructor(this, &WeaponCard::Constructor);
}

void WeaponCard::Constructor(IWeaponsService& weaponsService, IStaticDataService& staticData,
                             ISoundEffectService& soundEffectService, IVibrationService& vibrationService,
                             hf::AssetStore& assets) {
    _weaponsService = &weaponsService;
    _staticData = &staticData;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
    _assets = &assets;
}

void WeaponCard::OnCreated() {
    _button->Clicked.Connect(*this, [this] { ButtonClick(); });
    _equipButton->Clicked.Connect(*this, [this] { EquipWeapon(); });
}

void WeaponCard::OnEnabled() {
    // The flag keeps a repeated enable from connecting twice. Without a service, before the
    // Constructor has run, there is nothing to connect to yet.
    if (_isSubscribed || !_weaponsService) return;
    _weaponsService->WeaponUpgraded().Connect(this, &WeaponCard::OnWeaponUpgraded);
    _isSubscribed = true;
}

void WeaponCard::OnDisabled() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _weaponsService->WeaponUpgraded().Disconnect(this, &WeaponCard::OnWeaponUpgraded);
}

void WeaponCard::OnDestroyed() {
    // The upgrade button is connected in Init, so a card that was never initialized has nothing to
    // undo.
    if (!_isInitialized) return;
    if (WeaponUpgradeButton* button = _upgradeButton.TryGet())
        button->Clicked.Disconnect(this, &WeaponCard::OnUpgradeButtonClicked);
}

// Needs the services from the Constructor. The address of `weapon` is kept, so the data must
// outlive the card's use of it.
void WeaponCard::Init(const WeaponStaticData& weapon) {
    _weaponStaticData = &weapon;
    _nameText->SetText(weapon.Name);
    if (!weapon.Ico.empty()) _icoImage->SetSprite(_assets->Load<hf::Sprite>(weapon.Ico));
    int max = _staticData->Balance().WeaponsBalance.WeaponsMaxLevel;
    int level = _weaponsService->GetCurrentLevel(weapon.WeaponTypeID);
    _levelPoints->Init(max, level);
    _atkPoints->Init(max, level);
    _upgradeButton->Clicked.Connect(this, &WeaponCard::OnUpgradeButtonClicked);
    _isInitialized = true;
    // Remembers the sprites the template came with as the unlocked look. This has to happen before
    // the first UpdateCardView, since DrawCard may replace them with the disabled ones and a card
    // unlocked later needs them back.
    _defaultSpritesCollection.IcoField = {_icoFieldImage->SharedSprite(), ""};
    // A button without an Image leaves ButtonField empty, and DrawCard then skips that part.
    if (auto* face = _button->Object().GetComponent<hf::Image>())
        _defaultSpritesCollection.ButtonField = {face->SharedSprite(), ""};
    _defaultSpritesCollection.UpField = {_upFieldImage->SharedSprite(), ""};
}

bool WeaponCard::IsUnlocked() const {
    return _weaponStaticData && _weaponsService->IsWeaponUnlocked(_weaponStaticData->WeaponTypeID);
}

// Nothing stands for a card that has not been given a weapon.
hive::WeaponTypeID WeaponCard::WeaponTypeID() const {
    return _weaponStaticData ? _weaponStaticData->WeaponTypeID : hive::WeaponTypeID::Nothing;
}

void WeaponCard::SetShown(hf::SceneObject& object, bool shown) const {
    object.SetActive(shown);
}

// Reads everything afresh from the service, so it can be called after any change. The lower part
// of the card has four outcomes: locked, equipped at top level, equipped and upgradable, or
// unlocked but not equipped.
void WeaponCard::UpdateCardView() {
    if (!_weaponStaticData) return;
    IWeaponsService& weapons = *_weaponsService;
    hive::WeaponTypeID w = _weaponStaticData->WeaponTypeID;
    bool equipped = weapons.EquippedWeapon() == w;
    SetShown(*_equippedMarker, equipped);
    _atkText->SetText(fmt::format("{}", weapons.GetCurrentATK(w)));
    _levelText->SetText(fmt::format("{}", weapons.GetCurrentLevel(w)));
    const auto& news = weapons.NewWeapons();
    SetShown(*_newWeaponImage, std::find(news.begin(), news.end(), w) != news.end());
    // The indicator is limited to the equipped weapon, the one whose upgrade button can be shown.
    SetShown(*_canUpgradeIndicator, equipped && weapons.CanUpgrade(w));
    hf::SceneObject& upgrade = _upgradeButton->Object();
    hf::SceneObject& equip = _equipButton->Object();
    hf::SceneObject& unlockInfo = _unlockInfoViewer->Object();
    if (weapons.IsWeaponUnlocked(w)) {
        SetShown(*_lockImage, false);
        DrawCard(_defaultSpritesCollection);
        // The top level notice takes the place of both buttons. The return is needed because the
        // last line of the method hides that notice for the other outcomes. An unequipped weapon
        // at top level does not come here and still gets its equip button.
        if (equipped && weapons.IsMaxLevelReached(w)) {
            SetShown(upgrade, false);
            SetShown(equip, false);
            SetShown(unlockInfo, false);
            SetShown(*_maxLevelInfo, true);
            return;
        }
        if (equipped) {
            SetShown(upgrade, true);
            // The price is read on each redraw, so the button follows the level after a purchase.
            _upgradeButton->UpdateView(weapons.GetCurrentUpgradePrice(w));
            SetShown(unlockInfo, false);
            SetShown(equip, false);
        } else {
            SetShown(upgrade, false);
            SetShown(equip, true);
            SetShown(unlockInfo, false);
        }
    } else {
        DrawCard(_disabledSpritesCollection);
        SetShown(*_lockImage, true);
        SetShown(upgrade, false);
        SetShown(equip, false);
        _unlockInfoViewer->Show(_weaponStaticData->UnlockCondition.LevelToUnlock);
    }
    SetShown(*_maxLevelInfo, false);
}

void WeaponCard::DrawCard(const CardStateSpritesCollection& sprites) {
    // A sprite that is not set leaves the current picture as it is, so a collection may replace
    // just some of the backgrounds.
    if (sprites.IcoField) _icoFieldImage->SetSprite(sprites.IcoField.Shared());
    if (sprites.ButtonField)
        if (auto* face = _button->Object().GetComponent<hf::Image>())
            face->SetSprite(sprites.ButtonField.Shared());
    if (sprites.UpField) _upFieldImage->SetSprite(sprites.UpField.Shared());
}

void WeaponCard::ButtonClick() {
    _soundEffectService->Click();
    _vibrationService->LightImpact(false);
    // A card without a weapon still clicks and vibrates but raises no signal.
    if (_weaponStaticData) Clicked.Raise(*_weaponStaticData);
}

void WeaponCard::EquipWeapon() {
    _soundEffectService->Click();
    _vibrationService->Selection(false);
    if (_weaponStaticData) _weaponsService->EquipWeapon(_weaponStaticData->WeaponTypeID);
}

void WeaponCard::OnUpgradeButtonClicked() {
    if (!_weaponStaticData) return;
    hive::WeaponTypeID w = _weaponStaticData->WeaponTypeID;
    // The level is taken before the signal because the purchase happens inside Raise, through
    // WeaponCardsContainer::OnCardUpgraded. Comparing the two levels shows whether it went
    // through: 3 before and 4 after moves both bars to 4, while 3 and 3 leaves them alone. A
    // listener that bought later would leave the bars unmoved here.
    int before = _weaponsService->GetCurrentLevel(w);
    Upgraded.Raise(*_weaponStaticData);
    int after = _weaponsService->GetCurrentLevel(w);
    if (after > before) {
        _levelPoints->OnUpdate(after);
        _atkPoints->OnUpdate(after);
    }
}

void WeaponCard::OnWeaponUpgraded(hive::WeaponTypeID weaponTypeID) {
    // Every enabled card hears of every upgrade, so the type is compared to animate just the card
    // concerned.
    if (weaponTypeID == WeaponTypeID()) _animator->Play(UpgradeState);
}

const hf::TemplateRef<>& WeaponCardByRareTypeID(const UiPrefabsCollection& prefabs,
                                                WeaponRareTypeID rareTypeID) {
    const std::vector<hf::TemplateRef<>>& cards = prefabs.WeaponCardPrefabs;
    if (cards.empty()) throw hf::ArgumentOutOfRangeError("WeaponCardPrefabs");
    // A template without a WeaponCard component cannot match. The fallback to the first entry
    // makes no such check, and BuildCards tests the created object itself.
    auto found = std::find_if(cards.begin(), cards.end(), [&](const hf::TemplateRef<>& card) {
        const auto* component = card.Object().GetComponent<WeaponCard>();
        return component && component->RareTypeID == rareTypeID;
    });
    // The result refers into `prefabs`, so it must not be kept beyond changes to that list.
    return found != cards.end() ? *found : cards.front();
}

}  // namespace hive
