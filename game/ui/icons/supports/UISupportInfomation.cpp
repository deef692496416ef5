/*
 * Fills a small panel from one support card: icon, skill, name and school mark. SetData tests once
 * whether the card is empty and then goes through all four parts either way, giving the skill,
 * name and mark a blank value of their own.
 */
#include "game/ui/icons/supports/UISupportInfomation.h"

#include "game/data/player/cards/UserSupportCardData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/parts/UIAffiliationIcon.h"
#include "game/ui/icons/skills/UISkillInfomationSimple.h"
#include "game/ui/icons/supports/UISupIcon.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISupportInfomation, "VQX.UISupportInfomation");

void UISupportInfomation::SetData(const std::shared_ptr<UserSupportCardData>& card)
{
    Awake();
    const bool isEmpty = UserSupportCardData::IsNullOrEmpty(card);
    if (icon)
        icon->SetData(card);
    if (skillPanel)
        skillPanel->SetData(isEmpty ? nullptr : card->GetReadMasterSkill_Support(0), true);
    Write(nameText, isEmpty ? Dash : card->CharaName_FromMaster());
    // An empty card may be a null pointer, so its getters must not be called and the mark gets the
    // Invalid affiliation.
    if (schoolMark && isEmpty)
        schoolMark->SetData(GameDefine::EAffiliation::Invalid, 0);
    else if (schoolMark)
        schoolMark->SetData(card->Affiliation_FromMaster(), card->Rarity_FromMaster());
}

void UISupportInfomation::BindParts()
{
    icon = FindOrAdd<UISupIcon>(*this, "Asset_supportIcon");
    skillPanel = FindOrAdd<UISkillInfomationSimple>(*this, "Asset_Skill");
    nameText = FindOrAdd<TextController>(*this, "Text_supportName");
    schoolMark = FindOrAdd<UIAffiliationIcon>(*this, "Image_ICN_04_SCL/ICN_04_SCL");
}

} // namespace VQX
