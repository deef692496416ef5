#include "tests/fuzz/Targets.h"

#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "game/battle/calls/LeagueCalls.h"
#include "game/battle/calls/RankedLeagueCalls.h"
#include "game/core/Settings.h"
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
#include "game/network/Contact.h"
#include "game/network/HttpManager.h"
#include "game/network/calls/EventCalls.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/network/calls/QuestCalls.h"
#include "game/network/calls/ShopCalls.h"
#include "game/network/calls/StoreCalls.h"
#include "game/network/calls/WeaponCalls.h"
#include "tests/driver/Driver.h"
#include "tests/server/GameServer.h"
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

} // namespace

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

    const PlayerCall& call = Calls()[static_cast<unsigned char>(input.front()) % Calls().size()];
    server.SetReply(call.endpoint, input.substr(1));
    // The request's own time-out ends a call that is never answered, in frames.
    for (const TaskHandle running = GameManager::StartTask(call.start()); running;) {
        application.Step(Journey::Driver::FrameSeconds);
        Net::WaitForActivity(std::chrono::milliseconds(1));
    }
}

} // namespace Fuzz
