/*
 * Puts a sample player straight into a tower battle, without the way through the tower's menus.
 * The floor's report is read from the test server's reply files, edited if the caller wishes, and
 * handed to the game as its battle data. EnterTowerBattle runs the whole path: log in, hand over,
 * prepare, change to the battle and wait for it. ChainScript writes script text for use once the
 * battle takes commands.
 */
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/JsonValue.h"
#include "engine/base/Outcome.h"
#include "game/battle/calls/BattleStart.h"
#include "game/data/wire/battle/BattleStartRecords.h"
#include "game/ui/scenes/RootChange.h"
#include "game/ui/scenes/RootSwitches.h"
#include "tests/driver/Battles.h"
#include "tests/driver/Menus.h"
#include "tests/driver/Roots.h"
#include "tests/driver/Script.h"
#include "tests/server/GameServer.h"

#include <fmt/format.h>

namespace Journey {
namespace {

using namespace VQX;
using namespace VQX::HttpDefine;

using ReportEdit = std::function<void(Engine::JsonValue&)>;

// Reads a reply file and parses it as Reply. The edit works on the loose JSON before that, so it
// can change fields by name, and the result is written back to text for the typed parse. A missing
// file and a text that does not parse end in the same Failure.
template <class Reply>
Reply ServedReply(const std::string& endpoint, const ReportEdit& edit)
{
    const std::string path = fmt::format("{}/api/v1/{}.json", VQX::Testing::GameServer::RepliesFolder(), endpoint);
    std::optional<std::string> text = Engine::Files::Read(path);
    if (text && edit) {
        std::optional<Engine::JsonValue> reply = Engine::JsonValue::Parse(*text);
        if (reply) {
            edit(*reply);
            text = reply->ToString();
        }
    }
    std::optional<Reply> reply = text ? Engine::Json::Parse<Reply>(*text) : std::nullopt;
    if (!reply)
        throw Failure(fmt::format("the test server has no reply {}", endpoint));
    return std::move(*reply);
}

// Hands the battle of a tower floor over as the floor's report would, with the sample player's party.
void HandOverTowerFloor(const std::string& floor, const ReportEdit& edit)
{
    // "TWR_FLOOR_01" reads api/v1/tower/report/TWR_FLOOR_01.json in the replies folder. The file
    // is read twice, as two types, and the edit runs on each fresh copy, so it must give the same
    // change both times.
    const std::string endpoint = "tower/report/" + floor;
    const auto battleReply = ServedReply<ResponseTowerFloorDetailBattle>(endpoint, edit);
    ResponseBattleOrganization organization;
    organization.battle_organization_data->user_battle_data = battleReply.tower_event_report->user_battle_data;
    organization.battle_organization_data->friend_leader_data = battleReply.tower_event_report->friend_leader_data;
    BattleData& battle = GameManager::BeginHandOver(BattleData::EMode::Tower);
    battle.SetupQuestDetail(ServedReply<ResponseTowerFloorDetail>(endpoint, edit));
    battle.SetupBattleOrganization(organization);
}

// "battle tower TWR_FLOOR_01": that floor's battle, up to its loading's end.
void Battle(Driver& driver, Arguments arguments)
{
    EnterTowerBattle(driver, arguments[0]);
}
JOURNEY_COMMAND("battle tower FLOOR", Battle);

constexpr std::string_view AttackButton = "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack";
constexpr std::string_view SecondWarden = "Canvas_resident/panel/anchor_ovras/anim_main/Asset_ovra/Button_ovra (1)";
constexpr std::string_view ChainButton = "Canvas_resident/panel/anchor_command/anim_command/Button_commands_Collabo01";

} // namespace

// For two partners: wait for the attack button, tap the second warden, tap attack, tap the chain
// button, sleep 0.5, tap it again. With 0 partners the script ends after the attack. The paths are
// quoted because the warden's holds a blank.
std::string ChainScript(int partners)
{
    std::string script = fmt::format("wait \"{0}\"\ntap \"{1}\"\ntap \"{0}\"\n", AttackButton, SecondWarden);
    for (int partner = 0; partner < partners; ++partner)
        script += fmt::format("{}tap \"{}\"\n", partner > 0 ? "sleep 0.5\n" : "", ChainButton);
    return script;
}

void EnterTowerBattle(Driver& driver, const std::string& floor, const ReportEdit& edit)
{
    LogIn(driver);
    HandOverTowerFloor(floor, edit);
    const Outcome<ContactResult> result;
    result.Set({});
    // The result is read only after this has run to its end. An error stops here, before the game
    // changes to the battle.
    Run(driver, "the battle's preparation", GameManager::PrepareBattle(result));
    if (result->IsError())
        throw Failure("the battle could not be prepared");
    GameManager::GotoBattlePart(0);
    WaitForRoot(driver, RootTag::Battle);
}

} // namespace Journey
