#pragma once

#include "game/core/define/BattleDefine.h"

// Where a character's parameter assets and part models are found. The forms return false, with both names empty, for
// an id that names no part of their kind.
namespace VQX::Battle::BattleDefine {

std::string CreateAvatarUnitId(std::string_view code);
std::string CreateAvatarEquiId(std::string_view code);

bool CreateHairBundle(std::string_view id, int variationNo, std::string_view hairTypeStr, std::string& bundleName,
                      std::string& assetName);
bool CreateFaceBundle(std::string_view id, int variationNo, std::string& bundleName, std::string& assetName);
bool CreateDressBudle(std::string_view id, int variationNo, std::string_view fotter, std::string& bundleName,
                      std::string& assetName);
bool CreateAccessoryBundle(std::string_view id, std::string_view fotter, std::string& bundleName,
                           std::string& assetName);
bool CreateSwordBundle(std::string_view id, std::string_view fotter, std::string& bundleName, std::string& assetName);
std::string CreateSwapTextureID(std::string_view modelID, int swapTexNo);

} // namespace VQX::Battle::BattleDefine
