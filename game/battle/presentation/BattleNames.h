#pragma once

#include "game/battle/units/BattleAnimStates.h"
#include "game/battle/units/BattleSoundCues.h"
#include "game/core/define/BattleDefine.h"

#include <array>
#include <string>
#include <string_view>

// How the battle names its scenes, bundles, animator states and sound cues. Every rule is a pure function; the forms
// that build a bundle and an asset name give false, with both names empty, for a code they cannot take.
namespace VQX::Battle::BattleDefine {

inline constexpr const char* BUNDLENAME_CMN = "battle/battle_common";
inline constexpr const char* SCENENAME_ROOT = "battlenx";
inline constexpr const char* SCENENAME_UI_MAIN = "Battle_main";
inline constexpr const char* SCENENAME_UI_POP = "Battle_Pop";
inline constexpr const char* SCENENAME_UI_CHAIN = "Battle_Pro_Collabo";
inline constexpr const char* SCENENAME_UI_OHGI = "Battle_Pro_OhgiCutIn";
inline constexpr const char* SCENENAME_UI_SUPPORT = "Battle_Pro_SupportCutIn";
inline constexpr const char* SCENENAME_UI_ENEMYDETAIL = "Battle_Win_EnemyDatail";
inline constexpr const char* SCENENAME_UI_BOSSDETAIL = "Battle_Win_BossDetail";
inline constexpr const char* SCENENAME_UI_SUPPORTDETAIL = "Battle_Win_SupportDatail";
inline constexpr const char* SCENENAME_UI_PLAYERDETAIL = "Battle_Win_playerDatail";
inline constexpr const char* SCENENAME_UI_FORCEDUSE = "Battle_Win_Forceduse";
inline constexpr const char* SCENENAME_UI_RETIRE_WINDOW = "Cmn_Dialog_000_Retire";
inline constexpr const char* SCENENAME_UI_QUESTDETAIL_WINDOW = "Quest_Detail";

enum class ECompOp { None = -1, Equal, NotEqual, GreaterEq, LessEq };

bool GetSECueName(std::string& outBankName, std::string& outCueName, ESECue inCue);

// A missing or empty rest falls back to the second background, with a warning.
bool CreateBackgroundBundle(std::string_view code, std::string& bundleName, std::string& assetName);
bool CreateSequenceBundle(std::string_view code, std::string& bundleName, std::string& assetName);
bool CreateModelBundle(std::string_view code, std::string& bundleName, std::string& assetName);
bool CreateCutsceneBundle(std::string_view code, std::string& bundleName, std::string& assetName);
bool CreateMotionBundle(std::string_view code, std::string& bundleName, std::string& assetName);

} // namespace VQX::Battle::BattleDefine
