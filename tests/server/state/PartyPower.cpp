#include "tests/server/state/PartyPower.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/MarkupReader.h"
#include "engine/base/Json.h"
#include "game/core/HubConstants.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/resources/resident/SkillEffectDetail.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

namespace VQX::Testing {
namespace {

// The groups that a game online holds when it shows a party: all that its login loads, and the growth boards.
constexpr EMasterClassGroup ReckonedGroups = EMasterClassGroup::OffLine | EMasterClassGroup::CardBoard;

// The bundle of the resident resources, where a skill's effects find the details that give them strength.
std::filesystem::path ResidentBundle(const std::string& contentFolder)
{
    return std::filesystem::path(contentFolder) / ContentFolder::StreamingAssetsName / "AssetBundles" / "Linux" /
           GameManager::CMN_RESOURCE_ASSET_BANDLE;
}

Battle::SkillEffectDetailData ReadSkillEffectDetails(const std::string& contentFolder)
{
    const BundleFile bundle(ResidentBundle(contentFolder));
    const std::vector<const BundleFile::Entry*> entries = bundle.Find(GameManager::SKILL_DETAIL_DATA_ASSET_NAME);
    if (entries.empty())
        throw std::runtime_error(
            fmt::format("The packed content in {} lacks the skill effects' details", contentFolder));
    Battle::SkillEffectDetailData details;
    MarkupReader().Read(Markup::Parse(bundle.Read(*entries.front()), entries.front()->name), details);
    return details;
}

} // namespace

struct PartyPower::Tables {
    ResponseMasterDataRoot root;
    MasterSack sack;
    Battle::SkillEffectDetailData details;
};

PartyPower::PartyPower(const std::string& contentFolder, std::string_view masterText)
    : tables(std::make_unique<Tables>())
{
    if (!Json::Read(masterText, tables->root))
        throw std::runtime_error("The packed master data is no JSON object");
    // Linking looks up rows through the hub's way in, which must find these tables, not the game's.
    {
        const GameManager::ThreadMasterSack linked(tables->sack);
        tables->sack.SetData(tables->root, ReckonedGroups);
    }
    tables->details = ReadSkillEffectDetails(contentFolder);
}

PartyPower::~PartyPower() = default;

int PartyPower::Of(const Engine::JsonValue& party) const
{
    const std::optional<PVEResponseUserPartyData_Deep> row =
        Json::Parse<PVEResponseUserPartyData_Deep>(party.ToString());
    if (!row)
        return 0;
    const GameManager::ThreadMasterSack sack(tables->sack);
    const Battle::ThreadSkillEffectDetails details(tables->details);
    UserPartyData reckoned;
    reckoned.PVESetData_Deep(*row);
    return reckoned.CalcCombatPower();
}

} // namespace VQX::Testing
