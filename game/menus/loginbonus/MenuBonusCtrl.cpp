/*
 * Plays the login bonus campaigns one after the other and calls back when none is left. SetData
 * stores the campaigns and starts the first that fits its layout; OnUpdate then drives that layout
 * until it reports its end, and ShowFrom looks for the next. Nothing advances until Open has been
 * called and start-up is over. The layouts use this class for the banner images, the dialogs and
 * the voice, whose sound bank is registered in StartUp and released in CleanUp.
 */
#include "game/menus/loginbonus/MenuBonusCtrl.h"

#include "engine/base/Log.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/menus/loginbonus/BonusLayouts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/dialogs/rewards/SysCmnGetPresentSingleWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using BonusType = MenuBonusCtrl::BonusType;

// In the order of BonusType, since SetUp pairs the two by index.
constexpr const char* LayoutRoots[] = {"anchor_LoginBonus", "anchor_SpecialLoginBonus", "anchor_MonthlyLoginBonus",
                                       "anchor_ComebackLoginBonus"};

// Guards the use of a number as an index into bonusList. It refuses values outside the enum,
// including the -1 that typeIndex holds before a campaign is shown.
bool IsLayout(int type)
{
    return type >= 0 && type < static_cast<int>(BonusType::Num);
}

} // namespace

ENUM_NAMES(BonusType, List, Single, Monthly, Comeback)

VQX_COMPONENT(MenuBonusCtrl, "VQX.Menu.MenuBonusCtrl");

MenuBonusCtrl::MenuBonusCtrl() = default;
MenuBonusCtrl::~MenuBonusCtrl() = default;

void MenuBonusCtrl::OnCreate()
{
    SetUp();
}

// Called from OnCreate, SetData and ShowCampaign, so data may arrive before the scene is created.
// The first call does the work and later ones return at once.
void MenuBonusCtrl::SetUp()
{
    if (std::exchange(isAwake, true))
        return;
    MenuScene::OnCreate();
    bgGO = Find("anchor_black");
    bonusList[static_cast<int>(BonusType::List)] = std::make_unique<BonusList>(Find(LayoutRoots[0]));
    bonusList[static_cast<int>(BonusType::Single)] = std::make_unique<BonusSingle>(Find(LayoutRoots[1]));
    bonusList[static_cast<int>(BonusType::Monthly)] = std::make_unique<BonusMonthly>(Find(LayoutRoots[2]));
    bonusList[static_cast<int>(BonusType::Comeback)] = std::make_unique<BonusComeback>(Find(LayoutRoots[3]));
    for (const auto& layout : bonusList)
        layout->SetActive(false);
    webSprite = WebSprite();
}

void MenuBonusCtrl::SetData(UserBonus bonus, EndCallBack callback)
{
    SetUp();
    bonusData = std::move(bonus);
    endCallBack = std::move(callback);
    // Must be cleared before ShowFrom, because Finish does nothing while it is set. If no campaign
    // can be shown, the callback runs before SetData returns.
    isEnded = false;
    ShowFrom(0);
}

void MenuBonusCtrl::Open()
{
    bgGO->SetActive(true);
    top_GO->SetActive(true);
    Start(OpenAfterStartUp());
}

Task MenuBonusCtrl::OpenAfterStartUp()
{
    // StartUp clears isOpen as its last act. Waiting for it keeps an Open made during start-up
    // from being undone.
    co_await WaitUntil([this] { return !isStartup; });
    isOpen = true;
}

Task MenuBonusCtrl::StartUp(SceneArgs arguments)
{
    isStartup = true;
    co_await MenuScene::StartUp(arguments);
    // Without a card in the arguments the name stays empty, and PlayVoice then stays silent.
    voiceBankName.clear();
    if (const auto* card = ArgAt<std::shared_ptr<UserUnitCardData>>(arguments); card && *card) {
        unitData = *card;
        top_GO->SetActive(true);
        co_await LoadVoice(unitData->CharacterMasterID_FromMaster());
    }
    isStartup = false;
    isOpen = false;
}

Task MenuBonusCtrl::LoadVoice(std::string characterID)
{
    const std::string bank = characterID + "_LOGIN_BONUS";
    constexpr bool IsStreamed = false;
    constexpr bool WithUI = false;
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(bank), bank, IsStreamed, WithUI);
    // Stored after the bank has been registered, so PlayVoice does not use it while it is loading
    // and CleanUp does not unregister it too early.
    voiceBankName = bank;
}

Task MenuBonusCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(arguments);
    webSprite.Dispose();
    if (!voiceBankName.empty()) {
        SoundManager::UnRegisterBank(voiceBankName);
        voiceBankName.clear();
    }
}

void MenuBonusCtrl::PlayVoice(int id)
{
    if (voiceBankName.empty() || !unitData)
        return;
    // Stops a voice still playing on the channel, such as today's when the next reward follows
    // quickly.
    SoundManager::StopSound(SoundManager::CH_VOICE);
    // The id is padded to four digits: id 1 gives a cue ending in "_LOGIN_0001".
    const std::string cue = fmt::format("OGV_{}_LOGIN_{:04}", unitData->CharacterMasterID_FromMaster(), id);
    SoundManager::PlaySound(voiceBankName, cue, SoundManager::CH_VOICE);
}

Task MenuBonusCtrl::_ShowDialog(std::string title, UserBonusDetail detail, std::function<void()> callback)
{
    // The window is loaded for the first dialog and reused by those that follow.
    if (!getPresentWindow) {
        const auto load = GameManager::LoadSysWindow(ESysWindowType::CmnGetPresentSingle, this);
        co_await load;
        getPresentWindow = load->LoadedWindow().As<SysCmnGetPresentSingleWindow>();
        if (!getPresentWindow)
            co_return;
    }
    getPresentWindow->Set({.strTitle = std::move(title),
                           .presentData = detail.presentData,
                           .onBtnTapCallBack =
                               [callback = std::move(callback)] {
                                   if (callback)
                                       callback();
                               },
                           .isBgHide = true});
    getPresentWindow->DialogOpen();
}

// The campaigns

std::optional<int> MenuBonusCtrl::NextShowable(int index) const
{
    // Bounded by the stated number as well as by the real length of the list, so a number larger
    // than the list cannot read past its end.
    for (; index < bonusData.BonusNum() && index < std::ssize(bonusData.bonusDataList); ++index) {
        const UserBonusData& campaign = bonusData.bonusDataList[index];
        // The layout number is tested first, because it is the index used to reach Fits.
        if (IsLayout(campaign.directionType) && bonusList[campaign.directionType]->Fits(campaign))
            return index;
        Log::Warning("ログインボーナスを表示できません: {0} (表示形式 {1}、{2}日目、報酬{3}件)", campaign.bonusMasterId,
                     campaign.directionType, campaign.days, campaign.bonusDetailList.size());
    }
    return std::nullopt;
}

void MenuBonusCtrl::ShowFrom(int index)
{
    const std::optional<int> next = NextShowable(index);
    // With campaigns 0 to 2, of which 1 does not fit, ShowFrom(1) goes on with 2. ShowFrom(3)
    // finds nothing and ends the sequence.
    if (!next) {
        Finish();
        return;
    }
    showIndex = *next;
    Start(ShowCampaign(bonusData.bonusDataList[showIndex]));
}

// Takes the campaign by value, because the coroutine goes on after a frame and bonusData may have
// been replaced by then.
Task MenuBonusCtrl::ShowCampaign(UserBonusData campaign)
{
    SetUp();
    for (const auto& layout : bonusList)
        layout->SetActive(false);
    typeIndex = campaign.directionType;
    bonusList[typeIndex]->SetData(campaign, *this);
    // The layout is filled while hidden and appears a frame later, so its old content is not seen.
    co_await NextFrame();
    bonusList[typeIndex]->SetActive(true);
}

// Reports the end once, whatever else the screen is asked afterwards.
void MenuBonusCtrl::Finish()
{
    if (std::exchange(isEnded, true))
        return;
    bgGO->SetActive(false);
    if (endCallBack)
        endCallBack();
}

void MenuBonusCtrl::OnUpdate()
{
    MenuScene::OnUpdate();
    // The layouts stand still before Open and after the end, and also as long as no campaign has
    // been chosen.
    if (!isOpen || isEnded || !IsLayout(typeIndex))
        return;
    if (bonusList[typeIndex]->Update())
        ShowFrom(showIndex + 1);
}

} // namespace VQX::Menu
