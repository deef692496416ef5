/*
 * Turns a nest map into a list of load requests, working out the asset and bundle names from the
 * units, the party leader and the background it holds. The methods here only queue; the scene
 * controller afterwards runs the prefetch and the load. Map code later fetches the pictures by the
 * same names, so a name changed here has to change there too.
 */
#include "game/menus/nest/NestInvResourceLoader.h"

#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/records/nest/NestInvMapData.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace NestInvDefine;

void NestInvResourceLoader::RequestLoadElemFromNestInvData(const NestInvMapData& map)
{
    RequestLoadElem(EElemType::ResourceSet, std::string(CMN_RESOURCE_NAME), std::string(CMN_RESOURCE_BUNDLE),
                    std::string(CMN_RESOURCE_NAME));
    for (int i = 0; i < map.UnitNum(); ++i) {
        // A slot without unit data is passed over, and the other units are still queued.
        if (const auto unit = map.GetUnitData(i))
            RequestUnitIcon(unit->UnitCardID());
    }
    if (const auto& party = map.PartyData()) {
        if (const auto leader = party->GetLeaderUnitData(); leader && leader->readUserUnitCardData)
            RequestMiniCharacter(leader->readUserUnitCardData->CharacterMasterID_FromMaster());
    }
    // NestInvSceneMap::ShowBackground picks its sprite with the same fallback; if the two
    // differed, it would ask for a sprite that was never queued.
    const std::string background = map.BackgroundID().empty() ? std::string(DEFAULT_BG_ID) : map.BackgroundID();
    RequestLoadElem(EElemType::Sprite, background, UIDefine::GetCommonBGBundleName(background), background);
}

void NestInvResourceLoader::RequestUnitIcon(int userUnitCardId)
{
    const std::shared_ptr<UserUnitCardData> card = GameManager::GetUserData().GetUserData_UnitCard_ByID(userUnitCardId);
    // The id is the player's own card; the picture id comes from its master record, so without
    // either there is no name to request.
    if (!card || !card->readMasterUnitCard)
        return;
    constexpr auto Icon = UIDefine::EUnitCardImageType::Icon;
    const std::string picture = card->readMasterUnitCard->CardPictureMasterID();
    const std::string name = UIDefine::CreateUnitCardImageID(Icon, picture);
    RequestLoadElem(EElemType::ImageAsset, name, UIDefine::CreateUnitCardBundleName(Icon, picture), name);
}

void NestInvResourceLoader::RequestMiniCharacter(const std::string& characterId)
{
    // This counts on the image types running from 0 up to `Num` without gaps.
    for (int type = 0; type < static_cast<int>(EMiniCharImageType::Num); ++type) {
        const std::string name = CreateMiniCharImageName(characterId, static_cast<EMiniCharImageType>(type));
        RequestLoadElem(EElemType::ImageAsset, name, CreateMiniCharBundleName(characterId), name);
    }
    const std::string bank = CreateMiniCharVoiceBankName(characterId) + ".acb";
    RequestLoadElem(EElemType::SoundBank, bank, CreateMiniCharVoiceBankBundleName(characterId), bank);
}

} // namespace VQX
