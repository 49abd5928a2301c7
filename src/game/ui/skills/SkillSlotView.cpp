/*
 * Shows a single skill as a slot whose look depends on its rarity and on whether it is open. Init
 * stores the record, picks the rarity look and subscribes to the skill service's Collected signal,
 * after which each raise runs UpdateView again. UpdateView asks IsOpen and sets the button, icon,
 * field colour and text to match. A click plays a sound and passes the record on through Clicked,
 * which the roulette listens to.
 */
#include "game/ui/skills/SkillSlotView.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/ColorExtensions.h"
#include "game/data/ParameterBonusStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/profile/SkillService.h"

namespace hive {

void SkillSlotView::Describe(hf::Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_fieldImage", _fieldImage);
    fields.Required("_labelFieldImage", _labelFieldImage);
    fields.Required("_icoImage", _icoImage);
    fields.Required("_descriptionText", _descriptionText);
    fields.Optional("_fieldSprites", _fieldSprites);
    fields.Optional("_labelFieldSprites", _labelFieldSprites);
    fields.Required("_rareBorderImage", _rareBorderImage);
    fields.Optional("_colors", _colors);
    fields.Required("_button", _button);
    fields.Action("Deactivate", this, &SkillSlotView::Deactivate);
    fields.Constructor(this, &SkillSlotView::Constructor);
}

void SkillSlotView::Constructor(IStaticDataService& staticData, ISkillService& skillService,
                                ISoundEffectService& soundEffectService, hf::AssetStore& assets) {
    _staticData = &staticData;
    _skillService = &skillService;
    _soundEffectService = &soundEffectService;
    _assets = &assets;
}

void SkillSlotView::OnCreated() {
    if (hf::Button* button = _button.TryGet()) button->Clicked.Connect(*this, [this] { OnClick(); });
}

// A slot destroyed before Init never subscribed, so the flag skips the disconnect.
void SkillSlotView::OnDestroyed() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _skillService->Collected().Disconnect(this, &SkillSlotView::UpdateView);
}

// The record is kept by address, so it must outlive the slot. Calling Init again changes the skill
// but adds no second subscription.
void SkillSlotView::Init(const ParameterBonusStaticData& skill, bool forceShowContent) {
    _skillStaticData = &skill;
    _forceShowContent = forceShowContent;
    // Turns the rarity into a list index capped at the last entry: with three sprites, a
    // RareTypeID of value 4 gives min(4, 2) = 2. Callers check for an empty list first, because
    // index 0 would not exist there.
    auto pick = [&skill](const auto& list) {
        // A template with fewer looks than rarities gives the rarest ones its last look.
        return std::min<size_t>(static_cast<size_t>(skill.RareTypeID), list.empty() ? 0 : list.size() - 1);
    };
    if (!_fieldSprites.empty()) _fieldImage->SetSprite(_fieldSprites[pick(_fieldSprites)].Shared());
    if (!_labelFieldSprites.empty())
        _labelFieldImage->SetSprite(_labelFieldSprites[pick(_labelFieldSprites)].Shared());
    if (!_colors.empty()) _rareBorderImage->SetColor(_colors[pick(_colors)]);
    // A record without an icon name leaves the image's current sprite in place.
    if (!skill.Ico.empty()) _icoImage->SetSprite(_assets->Load<hf::Sprite>(skill.Ico));
    UpdateView();
    if (!_isSubscribed) {
        _skillService->Collected().Connect(this, &SkillSlotView::UpdateView);
        _isSubscribed = true;
    }
}

bool SkillSlotView::IsCollected() const {
    return _skillStaticData && _skillService->IsCollected(_skillStaticData->TypeID());
}

// Any one reason is enough: the skill is owned, SetAsButton has been called, or Init was told to
// force the content.
bool SkillSlotView::IsOpen() const {
    return IsCollected() || _isPreCollect || _forceShowContent;
}

void SkillSlotView::UpdateView() {
    if (!_skillStaticData) return;
    bool open = IsOpen();
    if (hf::Button* button = _button.TryGet()) button->SetEnabled(open);
    if (open) {
        _icoImage->Object().SetActive(true);
        _fieldImage->SetColor({1, 1, 1, 1});
        _descriptionText->SetText(Description());
    } else {
        // This branch runs only when IsOpen is false, so _forceShowContent is false here and the
        // icon is hidden.
        _icoImage->Object().SetActive(_forceShowContent);
        // The platform grey times 1.25 on every channel.
        _fieldImage->SetColor(hf::Color(0.625f, 0.625f, 0.625f, 1.25f));
        _descriptionText->SetText(ClosedText);
    }
}

std::string SkillSlotView::Description() const {
    if (!_skillStaticData) return {};
    std::string text = _staticData->Descriptions().PerkPropertyDescriptions.GetPropertiesText(
        {_skillStaticData->ParameterBonusConfig});
    return text;
}

// The flag is set before UpdateView, so IsOpen is already true when the view refreshes, even for a
// skill not yet collected.
void SkillSlotView::SetAsButton() {
    _isPreCollect = true;
    _animator->SetBool(IsButtonParameter, true);
    UpdateView();
}

void SkillSlotView::PlayNewAnimation() {
    _animator->Play(NewState);
}

void SkillSlotView::Show() {
    IsHided = false;
    _animator->Play(ShowState);
}

void SkillSlotView::Hide() {
    _animator->Play(HideState);
}

// Only sets the flag; the roulette's HideOldCollection polls it to learn that the slot has
// finished hiding.
void SkillSlotView::Deactivate() {
    IsHided = true;
}

void SkillSlotView::OnClick() {
    _soundEffectService->Click();
    if (_skillStaticData) Clicked.Raise(*_skillStaticData);
}

}  // namespace hive
