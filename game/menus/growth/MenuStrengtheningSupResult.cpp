/*
 * Shows what one support-card reinforcement changed, from the reply to the closing tap. SetData
 * builds a before card and an after card from the reply and fills the widgets from the pair.
 * OpenWindow then shows the window and starts Opening, which fills the card panels again, loads
 * the character's voice bank and may play a line. CloseWindow releases that bank, calls the
 * owner's callback and hides the window. SetData has to come before OpenWindow for a new result to
 * appear, since the panels and the voice both depend on the two cards.
 */
#include "game/menus/growth/MenuStrengtheningSupResult.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/wire/menus/GrowthRecords.h"
#include "game/menus/growth/SupportReinforceResult.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/supports/UIDetailNameSupport.h"
#include "game/ui/icons/supports/UISupportCard2.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuStrengtheningSupResult, "VQX.Menu.MenuStrengtheningSupResult");

namespace {

constexpr const char* MainPath = "Anchor_main/anim_main";
// Entry i names the text that receives parameter SupportParameterOrder[i], so both sequences must
// keep the same order and have ParamType::Num entries.
constexpr const char* ParameterPaths[] = {"PRA_A/Text_number", "PRA_B/Text_number", "PRA_C/Text_number"};

// Builds a separate card from a reply row instead of using one the player holds, so the before
// card can keep the old values.
std::shared_ptr<UserSupportCardData> CardFrom(const ResponseUserSupportCard_Shallow& row)
{
    auto card = std::make_shared<UserSupportCardData>();
    card->SetData(row);
    // Looked up only if SetData left it empty. Opening reads the character of the voice line from
    // this row.
    if (!card->readMasterSupCard)
        card->readMasterSupCard = GameManager::GetMasterData_Support(card->MasterCardID());
    return card;
}

} // namespace

void MenuStrengtheningSupResult::OnCreate()
{
    Awake();
}

// OnCreate, SetActive and SetData all call this, so the window can be filled or shown whichever
// comes first. The flag makes the widget search and the tap binding happen once.
void MenuStrengtheningSupResult::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    topGO = GetGameObject();
    const Ref<GameObject> main = Find(MainPath);
    supCard = main->Find("Asset_supportCard_new")->GetOrAddComponent<UISupportCard2>();
    supName = main->Find("Asset_parameter/Asset_unitName")->GetOrAddComponent<UIDetailNameSupport>();
    const Ref<GameObject> parameters = main->Find("Asset_parameter/Asset_Parameters/Contents_parameters");
    for (int i = 0; i < static_cast<int>(ParamType::Num); ++i)
        textParam[i] = parameters->Find<TextController>(ParameterPaths[i]);
    skillInfo = main->Find("Asset_parameter/Asset_Skill/Group_Skill_Data_Leader")
                    ->GetOrAddComponent<UISkillInfomationSimple2>();
    imgResultState = {main->Find<ImageAssetController>("anim_ResultStateTitle/Asset_ResultStateTitle/Image"),
                      main->Find<ImageAssetController>("anim_ResultStateTitle/Asset_ResultStateTitle_Add/Image")};
    baseUpGO = main->Find("anim_ResultStateTitle_Gentotsu");
    baseUpGO->SetActive(false);
    textSkillHead = main->Find<TextController>("Asset_parameter/Asset_TitleLabel/TitleLabel/Text_label");
    main->Find<ButtonController>("ButtonTap")->SetPushCallback(Bind(this, &MenuStrengtheningSupResult::CloseWindow));
}

void MenuStrengtheningSupResult::SetActive(bool isShown)
{
    Awake();
    topGO->SetActive(isShown);
}

void MenuStrengtheningSupResult::SetData(const ResponseReinforceSupportCardData& reply, EndCallback callback)
{
    Awake();
    endCallBack = std::move(callback);
    const auto& execution = *reply.execute_support_chara_reinforce;
    supportDataBefore = CardFrom(*execution.old_base_user_support_data);
    supportDataAfter = CardFrom(*execution.new_base_user_support_data);
    textSkillHead->SetText(GameManager::GetSkillTypeName(GameDefine::ESkillType::Support));

    resultSuccess = execution.success;
    // The titles follow experience alone. If a card has 1200 before and after but its limit break
    // count goes from 1 to 2, both titles stay hidden and only the base-up title shows.
    const bool expChanged = supportDataBefore->Exp() != supportDataAfter->Exp();
    for (const Ref<ImageAssetController>& title : imgResultState) {
        if (!title)
            continue;
        title->GetGameObject()->SetActive(expChanged);
        title->SetImage(resultSuccess);
    }
    // The gain, not the new count: going from 1 to 3 gives 2, which _UpdateSupportData also passes
    // to the name panel.
    baseUp = supportDataAfter->LimitBreakCount() - supportDataBefore->LimitBreakCount();
    baseUpGO->SetActive(baseUp > 0);
    _UpdateSupportData();
}

// The card as it was, with what it gained.
void MenuStrengtheningSupResult::_UpdateSupportData()
{
    // Opening can get here without SetData having run; the panels are then left as they are.
    if (!supportDataBefore || !supportDataAfter)
        return;
    supCard->SetData(supportDataBefore);
    supName->SetData(supportDataBefore);
    // The name panel holds the old card, so it is given differences: 1200 growing to 1500 adds
    // 300.
    supName->AddExp(supportDataAfter->Exp() - supportDataBefore->Exp(), baseUp);
    for (int i = 0; i < static_cast<int>(ParamType::Num); ++i)
        textParam[i]->SetDiffernceParam(supportDataBefore->GetParameter(SupportParameterOrder[i]),
                                        supportDataAfter->GetParameter(SupportParameterOrder[i]));
    ShowSkill();
}

// Unlike the card and name panels, this one is filled from the after card. The skill level is
// computed from the card level on both sides, and the highlight colour is used only if the
// computed level really rose.
void MenuStrengtheningSupResult::ShowSkill() const
{
    skillInfo->SetDataSupport(supportDataAfter);
    const int after = MASTER_DATA_SKILL::CalcSupportSkillLevel(supportDataAfter->Level());
    const int before = MASTER_DATA_SKILL::CalcSupportSkillLevel(supportDataBefore->Level());
    if (after > before)
        skillInfo->SetLevel(after, UIDefine::POSITIVE_STATUS_FONT_COLOR);
    else
        skillInfo->SetLevel(after);
}

void MenuStrengtheningSupResult::OpenWindow()
{
    SetActive(true);
    // The opening runs as a task, so this returns while the voice bank may still be loading.
    Start(Opening());
}

Task MenuStrengtheningSupResult::Opening()
{
    _UpdateSupportData();
    isOpen = true;
    const auto& master = supportDataBefore ? supportDataBefore->readMasterSupCard : nullptr;
    const std::string character = master ? master->SubCharacterMasterID() : std::string();
    if (!character.empty()) {
        // Kept in the member before the load begins, so CloseWindow knows which bank to release.
        seBankName = SupportResultVoiceBank(character);
        co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(seBankName), seBankName, false,
                                                       false);
        // Without a voice number for this pair of cards nothing is played, but the bank stays
        // registered until the window closes.
        if (const auto line = SupportResultVoiceNumber(*supportDataBefore, *supportDataAfter))
            SoundManager::PlaySound(seBankName, SupportResultVoiceCue(character, *line), SoundManager::CH_VOICE);
    }
    co_await NextFrame();
}

void MenuStrengtheningSupResult::CloseWindow()
{
    // Clearing the name keeps a second close from releasing the same bank again. It is empty too
    // when the card gave no character.
    if (!seBankName.empty()) {
        SoundManager::UnRegisterBank(seBankName);
        seBankName.clear();
    }
    // The callback runs while IsOpen() still returns true and the window is still active; both
    // change only afterwards.
    if (endCallBack)
        endCallBack();
    isOpen = false;
    SetActive(false);
}

} // namespace VQX::Menu
