/*
 * Fills the scrolled content with a card for each weapon the service lists and handles the cards'
 * signals. An upgrade request travels from the card's Upgraded signal to BuyUpgrade, after which
 * all cards are redrawn. A tap on a card gives sound and vibration and is passed on through
 * CardClicked. The cards are held as references that may empty, so they are tested before use.
 */
#include "game/ui/weapons/WeaponCardsContainer.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/WeaponStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/feedback/VibrationService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/UIFactory.h"
#include "game/ui/weapons/WeaponCard.h"
#include "game/ui/weapons/WeaponUpgradeButton.h"

namespace hive {

void WeaponCardsContainer::Describe(hf::Fields& fields) {
    fields.Required("_content", _content);
    fields.Optional("_spacing", _spacing);
    fields.Constructor(this, &WeaponCardsContainer::Constructor);
}

void WeaponCardsContainer::Constructor(IWeaponsService& weaponsService, IUIFactory& uiFactory,
                                       ISoundEffectService& soundEffectService,
                                       IVibrationService& vibrationService) {
    _weaponsService = &weaponsService;
    _uiFactory = &uiFactory;
    _soundEffectService = &soundEffectService;
    _vibrationService = &vibrationService;
}

void WeaponCardsContainer::OnDestroyed() {
    // The flag is set by Init or MarkInitialized. A caller that uses BuildCards directly has to
    // mark the container for the cards to be disconnected here.
    if (!_isInitialized) return;
    for (auto& card : _cards) {
        if (WeaponCard* c = card.TryGet()) {
            c->Upgraded.Disconnect(this, &WeaponCardsContainer::OnCardUpgraded);
            c->Clicked.Disconnect(this, &WeaponCardsContainer::OnCardClicked);
        }
    }
}

void WeaponCardsContainer::Init() {
    BuildCards();
    _isInitialized = true;
}

void WeaponCardsContainer::BuildCards() {
    hf::RectTransform& content = *_content;
    float width = content.Size().x;
    int i = 0;
    for (const auto& [type, weapon] : _weaponsService->AllWeapons()) {
        hf::SceneObject& made = _uiFactory->CreateWeaponCard(weapon->RareTypeID);
        auto* card = made.GetComponent<WeaponCard>();
        if (!card) {
            // Destroyed before the throw, so the unusable object does not stay in the scene.
            made.Destroy();
            throw hf::InvalidOperationError("a weapon card template has no WeaponCard");
        }
        made.SetParent(&content.Object(), false);
        if (auto* rect = made.GetComponent<hf::RectTransform>()) {
            // Cards hang from the top of the content, the first one highest.
            rect->SetAnchors({0, 1}, {0, 1});
            // Positions count down from the top edge, half a step in. With a width of 600 and a
            // spacing of 350, the first card is at (300, -175) and the second at (300, -525).
            rect->SetAnchoredPosition({width * 0.5f, -(static_cast<float>(i) + 0.5f) * _spacing});
            rect->SetSize({width * 0.9f, rect->Size().y});
        }
        made.SetLocalScale(hf::Vec3(1));
        // Init comes first because UpdateCardView returns at once on a card without a weapon.
        card->Init(*weapon);
        card->UpdateCardView();
        card->Upgraded.Connect(this, &WeaponCardsContainer::OnCardUpgraded);
        card->Clicked.Connect(this, &WeaponCardsContainer::OnCardClicked);
        _cards.emplace_back(card);
        ++i;
    }
    // One step more than the cards need leaves room below the last one: 4 cards at a spacing of
    // 350 give a height of 1750, with the last card placed at -1225.
    content.SetSize({width, static_cast<float>(_cards.size() + 1) * _spacing});
}

void WeaponCardsContainer::UpdateCards() {
    for (auto& card : _cards)
        if (WeaponCard* c = card.TryGet()) c->UpdateCardView();
}

// The object is returned whether or not it is visible: at top level the card hides this button,
// yet it is still found here.
hf::SceneObject* WeaponCardsContainer::GetActiveCardUpgradeButton() const {
    WeaponTypeID equipped = _weaponsService->EquippedWeapon();
    for (const auto& card : _cards)
        if (WeaponCard* c = card.TryGet(); c && c->WeaponTypeID() == equipped)
            return &c->UpgradeButton().Object();
    return nullptr;
}

void WeaponCardsContainer::OnCardUpgraded(const WeaponStaticData& weapon) {
    // Runs inside the card's Raise, so the purchase must be made before returning; the card reads
    // its level right afterwards to move its bars.
    _weaponsService->BuyUpgrade(weapon.WeaponTypeID);
    _soundEffectService->Upgrade();
    _soundEffectService->Purchase();
    _vibrationService->MediumImpact(false);
    // Comes after the purchase so that the cards show the new level, attack and price.
    UpdateCards();
}

void WeaponCardsContainer::OnCardClicked(const WeaponStaticData& weapon) {
    _soundEffectService->Click();
    _vibrationService->Selection(false);
    CardClicked.Raise(weapon);
}

}  // namespace hive
