#include "tests/fuzz/Targets.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Outcome.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "game/battle/calls/LeagueCalls.h"
#include "game/battle/calls/RankedLeagueCalls.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/battle/handover/BattleData.h"
#include "game/core/Settings.h"
#include "game/core/define/QuestTypes.h"
#include "game/core/run/Hosting.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/equipment/UserWeaponRecipeSack.h"
#include "game/data/player/equipment/UserWeaponRefineSack.h"
#include "game/data/records/league/UserNewPvEBattleResultLogSack.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserProfilePvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/data/records/raid/UserMultiRaidEvent.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/wire/quests/TowerRecords.h"
#include "game/data/wire/raid/RaidRankingRecords.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/network/Contact.h"
#include "game/network/Endpoints.h"
#include "game/network/HttpManager.h"
#include "game/network/calls/EventCalls.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/network/calls/QuestCalls.h"
#include "game/network/calls/ShopCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/network/calls/WeaponCalls.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Menus.h"
#include "tests/driver/Roots.h"
#include "tests/server/GameServer.h"
#include "tests/support/game/SamplePlayer.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

namespace Fuzz {
namespace {

using namespace VQX;
using namespace VQX::GameManager;
using ExchangeGroup = UserItemExchangeGroupData::EExchangeGroupType;

// A call of the game's, and the endpoint whose reply it reads.
struct PlayerCall {
    std::string_view endpoint;
    std::function<Task()> start;
};

template <class Sack>
std::shared_ptr<Sack> New()
{
    return std::make_shared<Sack>();
}

// The call that an input's first byte names (the rest of the input is its reply); inputs are never empty here.
template <class Call>
const Call& ChosenBy(const std::string& input, const std::vector<Call>& calls)
{
    return calls[static_cast<unsigned char>(input.front()) % calls.size()];
}

Task Awaited(std::shared_ptr<ContactWebApiOperation> running)
{
    co_await running;
}

template <class Request>
Request ForLeague()
{
    Request request;
    request.pveEventMasterId = "PVE_0001";
    return request;
}

// Each of the game's calls that reads its reply into the player's data or a store, beyond the login. The corpus names
// a call by its place here, so new ones go at the end.
const std::vector<PlayerCall>& Calls()
{
    static const std::vector<PlayerCall> calls = {
        {"api/v1/my/item", [] { return Awaited(UpdateItemSack()); }},
        {"api/v1/my/card", [] { return Awaited(UpdateUnitCardSack_Contact()); }},
        {"api/v1/my/support_chara", [] { return Awaited(UpdateSupportCardSack_Contact()); }},
        {"api/v1/my/weapon", [] { return Awaited(UpdateWeaponSack()); }},
        {"api/v1/my/amulet", [] { return Awaited(UpdateAmuletSack()); }},
        {"api/v1/my/formation", [] { return Awaited(UpdateFormationSack(DelegateContactEnd())); }},
        {"api/v1/my/expedition", [] { return Awaited(UpdateExpeditionTeamData()); }},
        {"api/v1/my/stamina/use", [] { return UseStaminaRecoverItem("RECOVER_01", GameDefine::sutaminaKind::non); }},
        {"api/v1/quest/kind/KND_0001",
         [] { return GetQuestClassList("KND_0001", New<UserQuestClassificationSack>()); }},
        {"api/v1/exchange", [] { return GetItemExchangeList({}, ExchangeGroup::ExchangeMenu); }},
        {"api/v1/exchange/group/G1", [] { return GetItemExchangeListSingle({}, "G1"); }},
        {"api/v1/raid", [] { return GetRaidEventData(New<UserMultiRaidEvent>()); }},
        {"api/v1/weapon_recipe", [] { return GetWeaponRecipeSack(New<UserWeaponRecipeSack>()); }},
        {"api/v1/weapon_smelting_recipe", [] { return GetWeaponRefineSack(New<UserWeaponRefineSack>()); }},
        {"api/v1/my/pve", [] { return GetPvEOpenEventMyProfileList(New<UserProfilePvESack>()); }},
        {"api/v1/pve/open", [] { return GetPvEOpenEventList(New<UserPvEEventSack>()); }},
        {"api/v1/pve/match/PVE_0001",
         [] { return GetPvEMatchPartyList(ForLeague<ReqestUserPartyPvEList>(), New<UserPartyPvESack>()); }},
        {"api/v1/pve/reset/PVE_0001",
         [] { return PostResetPvEMatchPartyList(ForLeague<ReqestUserPartyPvEResetList>(), New<UserPartyPvESack>()); }},
        {"api/v1/pve/ranking/PVE_0001",
         [] { return GetPvERankingList(ForLeague<RequestUserPvERankingList>(), New<UserPvERankingSack>()); }},
        {"api/v1/pvp/top", [] { return GetNewPvEData(New<UserNewPvEDataSack>()); }},
        {"api/v1/pvp/battle_reset/PVP_0001",
         [] { return GetNewPveEnemyTeamList("PVP_0001", New<UserNewPvEDataSack>()); }},
        {"api/v1/pvp/battle_history", [] { return GetNewPveBattleLog(New<UserNewPvEBattleResultLogSack>()); }},
        {"api/v1/pvp/ranking",
         [] { return GetNewPvERankingList(RequestUserNewPvERankingList(1), New<UserNewPvERankingSack>()); }},
    };
    return calls;
}

// One server for the run: the reply that it is given for a call's endpoint takes the place of its own.
VQX::Testing::GameServer& Server()
{
    static VQX::Testing::GameServer server;
    return server;
}

using Progress = GameDefine::EQuestProgressStatus;

std::string FixedReply(std::string_view endpoint)
{
    return Files::Read(fmt::format("{}/{}.json", VQX::Testing::GameServer::RepliesFolder(), endpoint)).value_or("{}");
}

void SelectFloor()
{
    GetUserData().SetSelectTowerFloor(UserTowerFloorData::Create(ResponseUserTowerFloorData{
        .tower_floor_detail_master_id = "TWR_FLOOR_01", .quest_mission_set_master_id = "MISSIONS_01"}));
}

void SelectRaid()
{
    ResponseMultiRaidQuestData quest;
    quest.raid_quest_master_id = "RAID_QST_01";
    GetUserData().SetSelMultiRaidQuestData(UserMultiRaidQuestData::Create(quest, EMultiRaidCategory::None));
}

// The stage of a battle that has been fought, for the report that follows it.
void FoughtFloor()
{
    SelectFloor();
    GetBattleData().SetupQuestDetail(
        Json::Parse<HttpDefine::ResponseTowerFloorDetail>(FixedReply("api/v1/tower/report/TWR_FLOOR_01"))
            .value_or(HttpDefine::ResponseTowerFloorDetail{}));
}

// A step of a battle's run whose reply is read into the hand-over: its start, which prepares the battle the reply
// describes, or its report. `fixed` are the calls before it, answered as the server's fixed files answer them.
struct BattleCall {
    std::string_view endpoint;
    std::vector<std::string_view> fixed;
    std::function<void()> setUp;
    std::function<Task(DelegateContactEnd)> start;
};

HttpDefine::RequestPvEBattleReceive FirstLeagueBattle()
{
    HttpDefine::RequestPvEBattleReceive request;
    request.pveEventMasterId = "PVE_0001";
    return request;
}

// The corpus names a call by its place here, so new ones go at the end.
const std::vector<BattleCall>& BattleCalls()
{
    static const std::vector<BattleCall> calls = {
        {"api/v1/tower/report/TWR_FLOOR_01",
         {"api/v1/tower/received/TWR_FLOOR_01"},
         SelectFloor,
         [](DelegateContactEnd done) { return ReportTowerQuest(Progress::StartQuest, std::move(done)); }},
        {"api/v1/tower/received/TWR_FLOOR_01",
         {"api/v1/tower/report/TWR_FLOOR_01"},
         SelectFloor,
         [](DelegateContactEnd done) { return ReportTowerQuest(Progress::StartQuest, std::move(done)); }},
        {"api/v1/tower/report/TWR_FLOOR_01",
         {},
         FoughtFloor,
         [](DelegateContactEnd done) { return ReportTowerQuest(Progress::StartAdvAfterBtl, std::move(done)); }},
        {"api/v1/raid/report",
         {"api/v1/raid/received"},
         SelectRaid,
         [](DelegateContactEnd done) { return ReportRaid(Progress::StartQuest, std::move(done)); }},
        {"api/v1/raid/received",
         {"api/v1/raid/report"},
         SelectRaid,
         [](DelegateContactEnd done) { return ReportRaid(Progress::StartQuest, std::move(done)); }},
        {"api/v1/raid/report",
         {},
         [] {
             SelectRaid();
             FoughtFloor();
         },
         [](DelegateContactEnd done) { return ReportRaid(Progress::EndQuest, std::move(done)); }},
        {"api/v1/pvp/battle_start/PVP",
         {},
         {},
         [](DelegateContactEnd done) { return PutNewPveBattleReceive("PVP", 3, {}, std::move(done)); }},
        {"api/v1/pve/battle/PVE_0001",
         {},
         {},
         [](DelegateContactEnd done) { return PutPveBattleReceive(FirstLeagueBattle(), std::move(done)); }},
    };
    return calls;
}

// The file that answers an endpoint: "api/v1/tower/received/TWR_FLOOR_01" is answered by "tower/received/_.json".
std::string FixedReplyOf(std::string_view endpoint)
{
    const std::string exact = FixedReply(endpoint);
    if (exact != "{}")
        return exact;
    const std::string_view folder = endpoint.substr(0, endpoint.rfind('/'));
    return FixedReply(fmt::format("{}/_", folder));
}

// Without the dialogs a failed call gives up at once, where it would ask the player to retry.
void LogInWithoutDialogs()
{
    GameManager::InstallContactScreens({});
    VQX::Testing::ServerTest::LogInAsTheFixedPlayer();
}

// The player's game on a server of its own, in a game that has started as far as its hub.
void StartGame(Journey::Driver& driver)
{
    driver.StartServer();
    Journey::StartHub(driver);
    VQX::Testing::LoadSamplePlayer();
    LogInWithoutDialogs();
}

// A screen that waits on a call that failed is no fault of the reader's: only a wait that runs out is let through.
void RunTolerantOfWaits(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const Journey::Failure& failure) {
        if (!std::string_view(failure.what()).starts_with("gave up waiting"))
            throw;
    }
}

// Plays the steps in a game that the menus take as far as a login does, with what it loads, the endpoint answering
// with the reply; `before` runs first, with the server's own replies.
void PlayAfterLogIn(std::string_view endpoint, const std::string& reply,
                    const std::function<void(Journey::Driver&)>& steps,
                    const std::function<void(Journey::Driver&)>& before = {})
{
    Journey::Driver driver;
    driver.StartServer();
    Journey::LogIn(driver);
    LogInWithoutDialogs();
    if (before)
        before(driver);
    driver.Server().SetReply(endpoint, reply);
    RunTolerantOfWaits([&] { steps(driver); });
    driver.Stop();
}

// The raid lobby's calls: those of its start-up, read by the screen as it opens, and the party details of its
// rankings. The corpus names a call by its place here, so new ones go at the end.
struct LobbyCall {
    std::string_view endpoint;
    std::function<void(Journey::Driver&)> run;
};

// The lobby's first visit reads the event's first chapter before the lobby shows, which the menu's wait would wait out.
// The chapter is read on the server as a visit before would have read it: its play received, then reported to its end.
void ReadFirstChapter(Journey::Driver& driver)
{
    using VQX::Testing::GameServer;
    const auto event = New<UserMultiRaidEvent>();
    Journey::Run(driver, "the raid event", GetRaidEventData(event));
    const std::shared_ptr<UserMultiRaidQuestData> chapter = event->GetFirstStoryData();
    if (!chapter)
        return;
    VQX::Testing::ServerClient reader(driver.Server().ClientSettings(), "first-chapter-reader");
    reader.UseAccount(std::string(GameServer::AccessToken), std::string(GameServer::SessionKey),
                      GameServer::FixedPlayerId);
    const auto readOrFail = [](const VQX::Testing::ServerReply& reply) {
        if (reply.ReturnStatus() != 0)
            throw std::logic_error("The raid's first chapter cannot be read: " + reply.json.ToString());
        return reply;
    };
    const VQX::Testing::ServerReply received = readOrFail(
        reader.Call("POST", Network::HttpDefine::OSTREL_API_CMD_POST_RAID_RECEIVED,
                    JsonValue::Object{{"raid_event_master_id", event->CurrentEventData()->RaidEventMasterId()},
                                      {"raid_quest_master_id", chapter->RaidQuestMasterId()}}));
    using Progress = GameDefine::EQuestProgressStatus;
    for (const Progress step : {Progress::StartAdvBeforeBtl, Progress::EndQuest}) {
        readOrFail(reader.Call("PUT", Network::HttpDefine::OSTREL_API_CMD_PUT_RAID_REPORT,
                               JsonValue::Object{{"user_raid_temporary_id", received.json["user_raid_temporary_id"]},
                                                 {"raid_status", static_cast<int>(step)}}));
    }
}

void OpenLobby(Journey::Driver& driver)
{
    Journey::OpenMenu(driver, MenuDefine::EMenuType::MultiRaid);
}

template <class Request, class Call>
std::function<void(Journey::Driver&)> PartyDetail(Call call)
{
    return [call](Journey::Driver& driver) {
        Journey::Run(driver, "the party's detail",
                     call(Request{}, std::make_shared<UserPartyData>(), DelegateContactEnd()));
    };
}

const std::vector<LobbyCall>& LobbyCalls()
{
    static const std::vector<LobbyCall> calls = {
        {"api/v1/raid", OpenLobby},
        {"api/v1/raid/event_point_reward/RAID_0001", OpenLobby},
        {"api/v1/raid/event_party_detail",
         PartyDetail<RequestMultiRaidEventPartyData>(Menu::MenuMultiRaidMain::ContactGetEventUserPartyInfo)},
        {"api/v1/raid/quest_party_detail",
         PartyDetail<RequestMultiRaidQuestPartyData>(Menu::MenuMultiRaidMain::ContactGetQuestUserPartyInfo)},
    };
    return calls;
}

// The lobby's windows' calls, each reached by the taps that a player makes, as the raid's journeys make them: the
// quest's detail with its ranking and a player's party in it, the event's ranking and a party in it, a fight's rewards
// and their claim, the point rewards' claim, and the use of a quest's key. The corpus names a call by its place here,
// so new ones go at the end.
struct WindowCall {
    std::string_view endpoint;
    std::vector<std::string> steps;
};

std::string Tap(std::string_view path)
{
    return fmt::format("tap \"{}\"", path);
}

std::string Wait(std::string_view path)
{
    return fmt::format("wait \"{}\"", path);
}

constexpr std::string_view HelpDetail = "Page/Help/Scroll View/Viewport/Content/QuestRow_00/Item/gfx/Btn_QuestDetail";
constexpr std::string_view DetailWindow = "Canvas_MultiRaidDetail/anchor_main/anim_main/Window/Pages/Quest";
constexpr std::string_view RankingWindow = "Canvas_MultiRaidRanking/anchor_main/anim_main/Window";
constexpr std::string_view FirstClear = "Page/Clear/Scroll View/Viewport/Content/QuestRow_00/Item";
constexpr std::string_view ResultWindow = "Canvas_MultiRaidResult/anchor_main/anim_main/Window/SingleReward";
constexpr std::string_view KeyDialog = "Canvas_Cmn_Dialog_000_Consumption";
constexpr std::string_view DecideDialogNo =
    "Canvas_Cmn_Dialog_000_Decide/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_No";

const std::vector<WindowCall>& WindowCalls()
{
    static const std::vector<WindowCall> calls = {
        {"api/v1/raid/detail",
         {Tap("Tab/BtnHelp"), Tap(HelpDetail), Wait(DetailWindow), Tap("Window/Tabs/Ranking"), "sleep 0.5",
          Tap("Window/Tabs/Reward"), "sleep 0.5"}},
        {"api/v1/raid/quest_party_detail",
         {Tap("Tab/BtnHelp"), Tap(HelpDetail), Wait(DetailWindow), Tap("Window/Tabs/Ranking"),
          Tap("Pages/Ranking/Scroll View/Viewport/Content/UserRow/Btn_Detail"), "sleep 1"}},
        {"api/v1/raid/ranking/RAID_0001", {Tap("Info/BtnTopRanking"), Wait(RankingWindow), "sleep 0.5"}},
        {"api/v1/raid/event_party_detail",
         {Tap("Info/BtnTopRanking"), Wait(RankingWindow), Tap("Window/Scroll View/Viewport/Content/0/ImgBg/BtnInfo"),
          "sleep 1"}},
        {"api/v1/raid/reward/mylist", {Tap("Tab/BtnClear"), Tap(FirstClear), Wait(ResultWindow), "sleep 0.5"}},
        {"api/v1/raid/reward",
         {Tap("Tab/BtnClear"), Tap(FirstClear), Wait(ResultWindow), Tap("Window/ButtonView/Button_Yes"), "sleep 1"}},
        // The step of 900 points is ready once the first fight's 150 are received.
        {"api/v1/raid/event_point_reward",
         {Tap("Tab/BtnClear"), Tap(FirstClear), Wait(ResultWindow), Tap("Window/ButtonView/Button_Yes"),
          Tap(DecideDialogNo), Wait("BtnScore/gfx/Img_UPdate"), Tap("Info/BtnScore"),
          Wait("Canvas_Floating_MultiRaidReward"), Tap("ButtonBar/Button_Get"), "sleep 1"}},
        {"api/v1/raid/item_use",
         {Tap("Page/Quest/Scroll View/Viewport/Content/QuestRow_01/Item"), Wait(KeyDialog),
          Tap(fmt::format("{}/anchor_main/anim_main/Img_Cmn_Window_White_000/ButtonView/Button_Yes", KeyDialog)),
          "sleep 1"}},
    };
    return calls;
}

// A screen's own calls, read by the screen as it opens: the screen, and the call of its opening whose reply is the
// input. The corpus names a call by its place here, so new ones go at the end.
struct ScreenCall {
    MenuDefine::EMenuType screen;
    std::string_view endpoint;
};

const std::vector<ScreenCall>& ScreenCalls()
{
    using Screen = MenuDefine::EMenuType;
    static const std::vector<ScreenCall> calls = {
        {Screen::QuestEvent, "api/v1/event"},
        {Screen::Tower, "api/v1/tower"},
        {Screen::PvEMatchMenu, "api/v1/my/pve"},
        {Screen::PvEMatchMenu, "api/v1/pve/open"},
        {Screen::PvEMatchMenu, "api/v1/pve/match/PVE_0001"},
        {Screen::PvEMatchMenu, "api/v1/pve/ranking/PVE_0001"},
        {Screen::NewPvEMatchMenu, "api/v1/pvp/top"},
        {Screen::NewPvEMatchMenu, "api/v1/pvp/param_info"},
        {Screen::Exchange, "api/v1/exchange"},
        {Screen::Shop, "api/v1/exchange"},
        {Screen::ExpeditionSetting, "api/v1/expedition"},
        {Screen::ExpeditionSetting, "api/v1/my/expedition"},
        {Screen::WeaponCreate, "api/v1/weapon_recipe"},
        {Screen::WeaponRefine, "api/v1/weapon_smelting_recipe"},
        {Screen::MovieList, "api/v1/movie/list"},
        {Screen::QuestEvent, "api/v1/event/EVT_0001"},
        {Screen::QuestEvent, "api/v1/event/accum_reward/EVT_0001"},
    };
    return calls;
}

} // namespace

void ScreenReply(const std::string& input)
{
    if (input.empty())
        return;
    const ScreenCall& call = ChosenBy(input, ScreenCalls());
    PlayAfterLogIn(call.endpoint, input.substr(1),
                   [&call](Journey::Driver& driver) { Journey::OpenMenu(driver, call.screen); });
}

void RaidWindowReply(const std::string& input)
{
    if (input.empty())
        return;
    const WindowCall& call = ChosenBy(input, WindowCalls());
    PlayAfterLogIn(
        call.endpoint, input.substr(1),
        [&call](Journey::Driver& driver) {
            OpenLobby(driver);
            for (const std::string& step : call.steps)
                Journey::RunCommand(driver, step);
        },
        ReadFirstChapter);
}

void RaidLobbyReply(const std::string& input)
{
    if (input.empty())
        return;
    const LobbyCall& call = ChosenBy(input, LobbyCalls());
    PlayAfterLogIn(call.endpoint, input.substr(1), call.run, ReadFirstChapter);
}

void BattleReply(const std::string& input)
{
    if (input.empty())
        return;
    const BattleCall& call = ChosenBy(input, BattleCalls());
    Journey::Driver driver;
    StartGame(driver);
    for (const std::string_view endpoint : call.fixed)
        driver.Server().SetReply(endpoint, FixedReplyOf(endpoint));
    driver.Server().SetReply(call.endpoint, input.substr(1));
    if (call.setUp)
        call.setUp();
    Engine::Outcome<ContactResult> result;
    RunTolerantOfWaits([&] { Journey::Run(driver, "the battle's call", call.start(result.Setter())); });
    driver.Stop();
}

void PlayerReply(const std::string& input)
{
    if (input.empty())
        return;
    VQX::Testing::GameServer& server = Server();
    Application application;
    // Without the dialogs a failed call gives up at once, where it would ask the player to retry.
    GameManager::InstallContactScreens({});
    [[maybe_unused]] const auto refused = OverrideSettings(server.ClientSettings());
    GameObject::Create("HttpManager")->AddComponent<Network::HttpManager>();
    Network::HttpManager::SetBaseUrlsFromSettings();
    GameManager::InitDataStore();
    VQX::Testing::ServerTest::LogInAsTheFixedPlayer();

    const PlayerCall& call = ChosenBy(input, Calls());
    server.SetReply(call.endpoint, input.substr(1));
    // The request's own time-out ends a call that is never answered, in frames.
    for (const TaskHandle running = GameManager::StartTask(call.start()); running;) {
        application.Step(Journey::Driver::FrameSeconds);
        Net::WaitForActivity(std::chrono::milliseconds(1));
    }
}

} // namespace Fuzz
