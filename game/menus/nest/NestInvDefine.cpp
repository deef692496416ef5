/*
 * Builds the resource names of the map's mini characters from their ids and turns the master's
 * percentage into a panel speed.
 */
#include "game/menus/nest/NestInvDefine.h"

#include "engine/base/Strings.h"
#include "game/data/master/MasterLookups.h"
#include "game/resources/sound/SoundDefine.h"

#include <fmt/format.h>

namespace VQX::NestInvDefine {

bool IsAssetBundlePath_MiniChar(std::string_view bundleName)
{
    return bundleName.starts_with(MINI_CHAR_BUNDLE_PATH);
}

std::string CreateMiniCharImageName(std::string_view characterId, EMiniCharImageType type)
{
    return fmt::format("LCI_{}_{:03}", characterId, static_cast<int>(type));
}

std::string CreateMiniCharBundleName(std::string_view characterId)
{
    // The id is lowered here but not in the image or voice names, so pass it in its original case.
    return fmt::format("{}/{}", MINI_CHAR_BUNDLE_PATH, Engine::Strings::ToLower(characterId));
}

std::string CreateMiniCharVoiceBankName(std::string_view characterId)
{
    return fmt::format("{}_MAMONO", characterId);
}

std::string CreateMiniCharVoiceBankBundleName(std::string_view characterId)
{
    return SoundDefine::CreateBundleName(CreateMiniCharVoiceBankName(characterId));
}

float GetPanelAnimSpeed()
{
    constexpr float PercentPerSpeed = 100;
    const std::optional<int> percent = GameManager::GetMasterData_IntProperty("NestInvMap_PanelAnimSpeed");
    // A percentage of 150 gives 1.5. The value is not clamped, so 0 gives a speed of 0.
    return percent ? static_cast<float>(*percent) / PercentPerSpeed : 1.0f;
}

} // namespace VQX::NestInvDefine
