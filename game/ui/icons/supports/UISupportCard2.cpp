/*
 * Shows a support card in its large form, in two versions that share the helpers for the master
 * row and the picture names. `UISupportCard2` has frame, effects and skill icon, and its overload
 * for a user's card passes on to the one for a master row. `UISupportCard` sets its fewer parts
 * directly. Without a master row, both end up empty.
 */
#include "game/ui/icons/supports/UISupportCard2.h"

#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/parts/UIAffiliationIcon.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISupportCard2, "VQX.UISupportCard2");
VQX_COMPONENT(UISupportCard, "VQX.UISupportCard");

namespace {

constexpr const char* MaterialSkillIconId = "ICN_10_999L";

std::shared_ptr<MASTER_DATA_SUPPORT_CARD> MasterOf(const std::shared_ptr<UserSupportCardData>& card)
{
    // Looks nothing up: a card whose row has not been read yet is shown as empty, unlike in
    // `TakeCard`.
    return UserSupportCardData::IsNullOrEmpty(card) ? nullptr : card->readMasterSupCard;
}

std::string BundleNameOf(const MASTER_DATA_SUPPORT_CARD& master)
{
    return UIDefine::CreateSupportCardBundleName(UIDefine::ESupportCardImageType::Card, master.CardPictureMasterID());
}

// Empty for a card without a picture.
std::string ImageNameOf(const MASTER_DATA_SUPPORT_CARD& master)
{
    const std::string pictureId = master.CardPictureMasterID();
    return pictureId.empty() ? ""
                             : UIDefine::CreateSupportCardImageID(UIDefine::ESupportCardImageType::Card, pictureId);
}

} // namespace

void UISupportCard2::SetData(const std::shared_ptr<UserSupportCardData>& card)
{
    SetData(MasterOf(card), nullptr);
}

void UISupportCard2::SetData(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master, Ref<RawImage> sharedEffect)
{
    Awake();
    // Runs before the check for a missing row, so that an empty card clears the skill icon too.
    ShowSkillOf(master);
    // Hidden first, because a rarity outside 1 to `SUPPORT_RARITY_MAX` sets no new frame and would
    // otherwise keep the last card's.
    HideImage(frame);
    if (!master) {
        ShowNothing();
        return;
    }
    const int rarity = master->Rarity();
    ShowPicture(BundleNameOf(*master), ImageNameOf(*master));
    ShowStarsAndSchool(rarity, master->Affiliation());
    if (rarity >= 1 && rarity <= GameDefine::SUPPORT_RARITY_MAX)
        ShowImage(frame, GameManager::GetSupportCardFrameImage(rarity));
    ShowEffects(rarity, sharedEffect);
    SetFilled(true);
}

void UISupportCard2::BindParts()
{
    skillIcon = FindOrAdd<UISkillIcon>(*this, "Asset_skillIcon");
    BindCard(*this, {.picture = "SUPPORT_CARD", .name = "ICN_01_SUPNAME", .frame = "ICN_01_SUP_FRAME"});
}

void UISupportCard2::ShowSkillOf(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master) const
{
    if (!skillIcon)
        return;
    // A material card gets a fixed icon in place of a skill, so its skill list is not touched. For
    // other rows `front` needs at least one skill.
    if (master && master->IsMaterialCard())
        skillIcon->SetSkillIcon(MaterialSkillIconId);
    else
        skillIcon->SetData(master ? master->expSkillMasterData.front() : nullptr);
}

void UISupportCard::SetData(const std::shared_ptr<UserSupportCardData>& card)
{
    Awake();
    const auto master = MasterOf(card);
    const int rarity = master ? master->Rarity() : 0;
    // A row without a picture id hides the picture, while its name, stars and school are still
    // shown.
    if (master && !ImageNameOf(*master).empty())
        ShowLoadedImage(picture, BundleNameOf(*master), ImageNameOf(*master));
    else
        HideImage(picture);
    // The stars are named from 1 but indexed from 0, so rarity 3 shows index 2. Without a card the
    // index is -1, which is no star's.
    stars.ShowOnly(rarity - 1);
    if (schoolMark)
        schoolMark->SetData(master ? master->Affiliation() : GameDefine::EAffiliation::Invalid, rarity);
    Write(nameText, master ? master->SupportCharaName() : "");
    SetFilled(master != nullptr);
}

void UISupportCard::BindParts()
{
    picture = FindOrAdd<ImageAssetController>(*this, "SUPPORT_CARD");
    schoolMark = FindOrAdd<UIAffiliationIcon>(*this, "ICN_04_SCL");
    nameText = FindOrAdd<TextController>(*this, "Text_name");
    stars = MarkRow::Numbered(*this, "Icon_Rarity", 1, GameDefine::SUPPORT_RARITY_MAX);
    // Starts out empty until the first `SetData`.
    SetFilled(false);
}

} // namespace VQX
