/*
 * Gives card icons their picture, school, level and grey-out. A picture comes either straight from
 * its bundle or, for RentCardPicture, from a shared pool that answers later through
 * OnPictureRented. Both ways record the wanted id in nowSetCardPicID, which is what tells a late
 * answer from a current one.
 */
#include "game/ui/icons/parts/CardIcon.h"

#include "game/core/run/Hosting.h"
#include "game/data/master/tables/Boost.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/parts/UIAffiliationIcon.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX {

using namespace Parts;

void CardIcon::UnLoadCharIcon()
{
    if (picture)
        picture->UnLoadImage();
    // Without this, renting the same card again would be taken for a repeat and leave the icon
    // without its picture.
    nowSetCardPicID.clear();
}

// Null rows are skipped, and an empty list gives false.
bool CardIcon::IsBoosted(const std::string& cardMasterId, const BoostRows& rows)
{
    return std::ranges::any_of(rows, [&](const auto& row) { return row && row->VariousMasterID() == cardMasterId; });
}

std::string CardIcon::ConditionText(GameDefine::EIconCondition condition)
{
    using enum GameDefine::EIconCondition;
    static constexpr std::pair<GameDefine::EIconCondition, const char*> Texts[] = {
        {Party, "編成中"},      {Expedition, "遠征中"}, {ExpeditionTeam, "遠征部隊"}, {SameChara, "同キャラ"},
        {SameCard, "同カード"}, {Append, "補助"},       {Equipment, "装備"},
    };
    for (const auto& [value, text] : Texts) {
        if (value == condition)
            return text;
    }
    return {};
}

// Needs gfx and picture, so BindFrame has to run first. The picture stays hidden until a card is
// loaded or rented.
void CardIcon::BindCardParts()
{
    schoolMark = FindOrAdd<UIAffiliationIconSmall>(gfx, "ICN_04_SCL");
    levelPlate = FindPart(*gfx, "TextImage");
    levelDigits = FindOrAdd<UINumberTexture>(levelPlate, "Contents");
    HideImage(picture);
}

void CardIcon::LoadCardPicture(CardKind kind, const std::string& pictureId)
{
    // Set for an empty id as well, so that a rental still under way no longer matches and cannot
    // bring back the old card.
    nowSetCardPicID = pictureId;
    if (pictureId.empty()) {
        HideImage(picture);
    } else if (kind == CardKind::Unit) {
        constexpr auto Icon = UIDefine::EUnitCardImageType::Icon;
        ShowLoadedImage(picture, UIDefine::CreateUnitCardBundleName(Icon, pictureId),
                        UIDefine::CreateUnitCardImageID(Icon, pictureId));
    } else {
        constexpr auto Icon = UIDefine::ESupportCardImageType::Icon;
        ShowLoadedImage(picture, UIDefine::CreateSupportCardBundleName(Icon, pictureId),
                        UIDefine::CreateSupportCardImageID(Icon, pictureId));
    }
}

void CardIcon::RentCardPicture(CardKind kind, const std::string& pictureId)
{
    const Ref<ResourceImagePool> pool = ResourceImagePool::Instance();
    if (!pool || pictureId.empty()) {
        LoadCardPicture(kind, pictureId);
        return;
    }
    // The exchange stores the new id and compares the old one: a refill with the same card stops
    // here, without hiding the picture or renting it twice. When there is no picture, the id is
    // left as it was.
    if (!picture || std::exchange(nowSetCardPicID, pictureId) == pictureId)
        return;
    // The answer may take a while, and a reused icon would show the previous card until then.
    HideImage(picture);
    GameManager::StartTask(pool->RentRegistryImage(kind, pictureId, Bind(this, &CardIcon::OnPictureRented, pictureId)));
}

// The id travels with the request. If A is rented and then B, the answer for A finds "B" in
// nowSetCardPicID and is dropped, whichever of the two arrives first.
void CardIcon::OnPictureRented(const std::string& pictureId, Asset<ResourceImage> image)
{
    // A list may have refilled the icon meanwhile.
    if (pictureId == nowSetCardPicID)
        ShowImage(picture, std::move(image));
}

void CardIcon::ShowSchool(GameDefine::EAffiliation school) const
{
    if (schoolMark)
        schoolMark->SetData(school);
}

void CardIcon::ShowLevel(int level) const
{
    if (levelDigits)
        levelDigits->SetNum(level);
}

// Does not wake the icon, and uses the button unchecked, so the parts have to be bound before this
// is called.
void CardIcon::SetGrayOut(bool isGray) const
{
    button->SetSurfaceDisable(isGray);
    button->SetPushEnable(!isGray);
}

} // namespace VQX
