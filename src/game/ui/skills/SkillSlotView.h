/*
 * Declares a slot that borrows its skill record and its services as plain pointers and holds its
 * scene parts through Ref. Constructor has to supply the services before Init uses them, and Init
 * has to supply the record before the view shows anything. The three private flags are separate:
 * two feed IsOpen, and the third guards the subscription.
 */
#pragma once
// One lobby skill in the collection or the roulette: rarity frame, icon and its parameter line.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace hf

namespace hive {

class IStaticDataService;
class ISkillService;
class ISoundEffectService;
struct ParameterBonusStaticData;

/// Open (collected, offered or forced visible): the icon and the line, clickable. Closed: a dimmed field
/// and "????".
class SkillSlotView : public hf::Component {
public:
    // This name and the state names below must match the animator set up in the slot template.
    static constexpr const char* IsButtonParameter = "IsButton";
    static constexpr const char* NewState = "New";
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";
    static constexpr const char* ClosedText = "????";

    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, ISkillService& skillService,
                     ISoundEffectService& soundEffectService, hf::AssetStore& assets);
    void OnCreated() override;
    void OnDestroyed() override;

    void Init(const ParameterBonusStaticData& skill, bool forceShowContent);
    void UpdateView();
    void SetAsButton();
    void PlayNewAnimation();
    void Show();
    void Hide();
    /// The end of the hide animation.
    void Deactivate();
    void OnClick();

    const ParameterBonusStaticData* SkillStaticData() const { return _skillStaticData; }
    bool IsCollected() const;
    bool IsOpen() const;
    std::string Description() const;
    // Cleared by Show and set by Deactivate, not by Hide, so it stays false while the hide
    // animation plays.
    bool IsHided = false;

    hf::Signal<const ParameterBonusStaticData&> Clicked;

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Image> _fieldImage;
    hf::Ref<hf::Image> _labelFieldImage;
    hf::Ref<hf::Image> _icoImage;
    hf::Ref<hf::Text> _descriptionText;
    std::vector<hf::AssetRef<hf::Sprite>> _fieldSprites;
    std::vector<hf::AssetRef<hf::Sprite>> _labelFieldSprites;
    hf::Ref<hf::Image> _rareBorderImage;
    std::vector<hf::Color> _colors;
    hf::Ref<hf::Button> _button;
    // Null until Init; IsCollected, UpdateView, Description and OnClick check for that.
    const ParameterBonusStaticData* _skillStaticData = nullptr;
    // Set by SetAsButton and not cleared again, so the slot stays open from then on.
    bool _isPreCollect = false;
    bool _forceShowContent = false;
    // True between the first Init and OnDestroyed, which keeps connect and disconnect paired.
    bool _isSubscribed = false;
    IStaticDataService* _staticData = nullptr;
    ISkillService* _skillService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
