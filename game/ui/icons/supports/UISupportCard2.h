#pragma once

#include "game/ui/icons/parts/LargeCard.h"

namespace VQX {

// A support card at full size. It has no button.
class UISupportCard2 : public LargeCard {
public:
    void SetData(const std::shared_ptr<UserSupportCardData>& card);
    // Several cards on one screen can share the texture of one frame effect.
    void SetData(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master, Ref<RawImage> sharedEffect);
    void SetButtonEnable(bool /*enable*/) { Awake(); }

protected:
    void BindParts() override;

private:
    void ShowSkillOf(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master) const;

    Ref<UISkillIcon> skillIcon;
};

// The older card, with its name as a text and one picture for each rarity's stars.
class UISupportCard : public RecordView {
public:
    void SetData(const std::shared_ptr<UserSupportCardData>& card);
    void SetButtonEnable(bool /*enable*/) { Awake(); }

protected:
    void BindParts() override;

private:
    Ref<ImageAssetController> picture;
    Ref<UIAffiliationIcon> schoolMark;
    Ref<TextController> nameText;
    MarkRow stars;
};

} // namespace VQX
