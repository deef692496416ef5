/*
 * Feeds the master data in the game's resources to the hub's own handler, then installs the effect
 * details from an asset bundle, so that both are there without a server.
 */
#include "tests/support/game/SampleMasterData.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "game/core/HubConstants.h"
#include "game/data/master/MasterLookups.h"
#include "game/resources/resident/SkillEffectDetail.h"

#include <stdexcept>

namespace VQX::Testing {
namespace {

void InstallEffectDetails()
{
    const std::string path = fmt::format("{}/AssetBundles/Linux/{}", ContentFolder::StreamingAssetsPath(),
                                         GameManager::CMN_RESOURCE_ASSET_BANDLE);
    const auto bundle = Bundle::Open(Files::Read(path).value(), path);
    const auto details = bundle->Load<Battle::SkillEffectDetailData>(GameManager::SKILL_DETAIL_DATA_ASSET_NAME);
    // The lookup installed below goes on using `details`, so the bundle is let go with false,
    // which spares what was loaded from it.
    bundle->Unload(false);
    // The lambda keeps its own copy of the `details` handle, since lookups come after this
    // function has returned.
    Battle::SetResidentSkillEffectDetails([details](Battle::EBtlEffectType type) { return details->Find(type); });
}

} // namespace

MasterSack& LoadSampleMasterData(EMasterClassGroup groups)
{
    if (!GameManager::CallbackMasterData(Resources::Load<TextAsset>("System/LocalMasterData")->Bytes(), groups))
        throw std::runtime_error("the sample's master data is no JSON object");
    InstallEffectDetails();
    return GameManager::GetMasterSack();
}

} // namespace VQX::Testing
