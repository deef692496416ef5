/*
 * Fills one ranking row from an entry: place, ground, player, score, title and unit. Labels are
 * not kept as members but found by path under the ground image at each write, so the ground has to
 * be bound first; hence Awake() in SetData and SetScoreTitle. SetRanking and BtnInfo search from
 * the row itself and do not need it. The score's caption is set on its own, and SetData leaves it
 * as it is.
 */
#include "game/ui/icons/players/UIMultiRaidRankingUserDataItem.h"

#include "engine/animation/Animator.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/images/RankingImage.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIMultiRaidRankingUserDataItem, "VQX.UIMultiRaidRankingUserDataItem");

void UIMultiRaidRankingUserDataItem::SetData(const UserMultiRaidRanking::MultiRaidUserRankingData* entry,
                                             bool isFocused)
{
    Awake();
    if (!entry)
        return;
    SetRanking(entry->raid_ranking);
    // The ground's own list holds the plain picture at 0 and the focused one at 1.
    ShowListedImage(ground, isFocused ? 1 : 0);
    Show(ownMark, entry->user_id == GameManager::GetUserData().UserID());

    // A score above the maximum is shown as the maximum; the entry itself is not changed.
    const auto score = std::min<std::uint32_t>(entry->battle_score, GameDefine::RAID_TOTAL_BTL_SCORE_VIEW_MAX);
    Write(LabelAt("TextName"), entry->user_name.empty() ? "No Name" : entry->user_name);
    Write(LabelAt("TextRank"), fmt::format("Rank {}", entry->user_rank));
    Write(LabelAt("Power/TextScore"), MenuText("MULTIRAID_COMBAT_POWER"));
    Write(LabelAt("Power/TextVal"), entry->combat_power);
    Write(LabelAt("Score/TextVal"), std::to_string(score));
    Write(LabelAt("BtnInfo/gfx/Image_Dialog_Button/Text_Dialog_Text_000"), MenuText("MULTIRAID_RANKING_BTN_UNIT_INFO"));
    if (titlePlate)
        titlePlate->SetData(entry->title_master_id01, entry->title_master_id02);
    // The icon is filled from the card's master row, as the entry carries only the card's id.
    if (icon)
        icon->SetMasterData(GameManager::GetMasterData_UnitCard(entry->card_master_id), true);
}

void UIMultiRaidRankingUserDataItem::SetRanking(int place)
{
    // Place 3 still plays the high animation, and place 4 is the first to play the low one. An
    // animator without a controller is left alone.
    constexpr int LastMedalPlace = 3;
    const Ref<Animator> animator = GetComponent<Animator>();
    if (animator && animator->Controller())
        animator->Play(place > LastMedalPlace ? "Raid_Ranking_Low" : "Raid_Ranking_High", 0, 0);
    if (const Ref<GameObject> badge = FindPart(*this, "Ranking"))
        RankingImage(badge).SetRank(place);
}

void UIMultiRaidRankingUserDataItem::SetScoreTitle(const std::string& text)
{
    Awake();
    Write(LabelAt("Score/TextScore"), text);
}

Ref<ButtonController> UIMultiRaidRankingUserDataItem::BtnInfo()
{
    return FindOrAdd<ButtonController>(*this, "ImgBg/BtnInfo");
}

void UIMultiRaidRankingUserDataItem::BindParts()
{
    ownMark = FindHidden(*this, "Img_You");
    // The ground comes before the plate and the icon, which are searched for beneath it.
    ground = FindOrAdd<ImageAssetController>(*this, "ImgBg");
    titlePlate = FindOrAdd<UITitlePlate>(ground, "resize_Title/Title");
    icon = FindOrAdd<UIUnitIcon2>(ground, "Resize/Asset_mainIcon2");
}

Ref<TextController> UIMultiRaidRankingUserDataItem::LabelAt(std::string_view path) const
{
    return FindOrAdd<TextController>(ground, path);
}

} // namespace VQX
