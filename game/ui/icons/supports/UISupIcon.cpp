/*
 * Fills the older support card icon from a user's card or from a bare master row, both through
 * `Fill`. With a base card, `SetData` goes on to `ShowBonuses`, which sets the flags that
 * `GetMaterialExp` reads. The state mark and the info plate each serve more than one setter, so
 * the last call decides what they show.
 */
#include "game/ui/icons/supports/UISupIcon.h"

#include "engine/base/Format.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

#include <cmath>

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISupIcon, "VQX.UISupIcon");

namespace {

// A plate has a text for each kind of bonus, and shows one.
void ShowBonus(Ref<GameObject> plate, std::string_view textName, const std::string& text)
{
    // Returns before the plate is used, as an icon may lack one.
    if (!plate)
        return;
    plate->SetActive(true);
    for (const std::string_view name : {"Text_baseUp", "Text_exp"})
        Show(plate->Find(name), name == textName);
    Write(FindOrAdd<TextController>(plate, textName), text);
}

} // namespace

void UISupIcon::SetData(const std::shared_ptr<UserSupportCardData>& card,
                        const std::shared_ptr<UserSupportCardData>& bonusBase)
{
    // `TakeCard` also clears the bonus flags, so it has to run before `ShowBonuses` sets them.
    const auto master = TakeCard(card);
    Fill(master, master ? master->Rarity() : 0, master ? card->Level() : 0);
    Show(lockMark, master && card->IsLock());
    if (master && bonusBase)
        ShowBonuses(*bonusBase);
}

void UISupIcon::SetMasterData(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master)
{
    Awake();
    // A master row alone has no level, and the rarity is passed as 0, which gives the plain look.
    Fill(master, 0, 0);
    Show(lockMark, false);
}

float UISupIcon::GetMaterialExp() const
{
    if (!data || !data->readMasterSupCard)
        return 0;
    // Rarity 3, level 10 and a material value of 100 give 1.13 * (5 * 100) = 565, which is then
    // scaled by the bonus and rounded up. The larger scale needs `isExpUp`, so the result depends
    // on the base card given to `SetData`.
    const float rarityFactor = static_cast<float>(data->Rarity_FromMaster()) * 0.01f + 1.1f;
    const float levelFactor = static_cast<float>(data->Level()) * 0.4f + 1;
    const float bonus = isExpUp ? GameDefine::MATERIAL_EXP_SCALE_EX : GameDefine::MATERIAL_EXP_SCALE;
    return std::ceil(rarityFactor * (levelFactor * static_cast<float>(data->readMasterSupCard->MaterialExp())) * bonus);
}

void UISupIcon::SetCondition(GameDefine::EIconCondition condition, bool isGray)
{
    // Grey blocks the press itself and leaves the flag of `SetButtonEnable` as it is.
    Button()->SetPushEnable(!isGray);
    const std::string text = ConditionText(condition);
    Show(stateMark, !text.empty());
    if (!text.empty())
        Write(stateText, text);
    // Without a text, the plate serves as the grey cover.
    if (isGray || !infoText || infoText->GetText().empty()) {
        // A grey icon loses the text that `SetInfo` wrote. One that is not grey keeps its text and
        // its plate.
        Show(infoPlate, isGray);
        Write(infoText, "");
    }
}

void UISupIcon::SetInfo(const std::string& text)
{
    Awake();
    Show(infoPlate, !text.empty());
    Write(infoText, text);
}

bool UISupIcon::IsInfo() const
{
    // True for the grey cover of `SetCondition` as well as for a text, since both use this plate.
    return infoPlate && infoPlate->IsActiveSelf();
}

bool UISupIcon::IsLock() const
{
    return lockMark && lockMark->IsActiveSelf();
}

void UISupIcon::SetOrganizationIconVisible(bool isShown)
{
    Awake();
    isOrganization = isShown;
    // The same mark carries the condition text, so this also shows or hides what `SetCondition`
    // put there.
    Show(stateMark, isShown);
}

void UISupIcon::BindParts()
{
    SupportIconBase::BindParts();
    lockMark = FindHidden(*gfx, "Icon_Lock");
    stateMark = FindHidden(*gfx, "Asset_state_set");
    stateText = FindOrAdd<TextController>(stateMark, "Text");
    infoPlate = FindHidden(*gfx, "INFO");
    infoText = FindOrAdd<TextController>(infoPlate, "Text_info");
    bonusPlates = {FindHidden(*gfx, "anim_bonus_00"), FindHidden(*gfx, "anim_bonus_01")};
    FindHidden(*gfx, "Asset_state_new", Part::Optional);
    FindHidden(*gfx, "Asset_state_expedition", Part::Optional);
}

void UISupIcon::Fill(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master, int rarity, int level)
{
    LoadCardPicture(CardKind::Sup, master ? master->CardPictureMasterID() : "");
    // `front` needs a row with at least one skill.
    ShowSkill(master ? master->expSkillMasterData.front() : nullptr);
    ShowSchool(master ? master->Affiliation() : GameDefine::EAffiliation::Invalid);
    ShowSupportRarity(rarity);
    Show(levelDigits, level > 0);
    ShowLevel(level);
    SetFilled(master != nullptr);
}

void UISupIcon::ShowBonuses(const UserSupportCardData& bonusBase)
{
    for (const Ref<GameObject>& plate : bonusPlates)
        Show(plate, false);
    // The base card itself gets a label in place of bonuses, and its two flags stay false from
    // `TakeCard`.
    if (data->UserCardID() == bonusBase.UserCardID()) {
        SetInfo("強化元");
        return;
    }
    // A copy of the base breaks her limit only while she has breaks left. Both flags can hold at
    // once, as a copy also has her school.
    isBaseUp = data->MasterCardID() == bonusBase.MasterCardID() && !bonusBase.IsLimitMax();
    isExpUp = data->Affiliation_FromMaster() == bonusBase.Affiliation_FromMaster();
    if (isBaseUp)
        ShowBonus(bonusPlates[0], "Text_baseUp", GameManager::GetResidentText("CMN_OTHERS_SUPPORT_BASE_UP_NAME"));
    if (isExpUp) {
        const std::string format = GameManager::GetResidentText("CMN_OTHERS_SUPPORT_EXP_UP");
        // The plates fill from the first: with a limit break the experience bonus goes to plate 1,
        // without one to plate 0.
        ShowBonus(bonusPlates[isBaseUp ? 1 : 0], "Text_exp", Substitute(format, GameDefine::MATERIAL_EXP_SCALE_EX));
    }
}

} // namespace VQX
