#pragma once

#include "engine/base/EnumNames.h"
#include "game/Prelude.h"

#include <array>
#include <string>
#include <string_view>

// The fixed names of sound projects, banks, bundles and common cues.
namespace VQX::SoundDefine {

inline constexpr const char* MAIN_ACF_FILE_NAME = "MirdalPrj.acf";
inline constexpr const char* MAIN_ACF_BUNDLE_NAME = "sound/main_acf";
inline constexpr const char* LOCAL_ACF_FILE_NAME = "MirdalLocalPrj.acf";
inline constexpr std::array BGM_LOCAL_BANK_NAMES = {"BGM_000"};

inline constexpr const char* SE_CMN_UI_BUNDLE_NAME = "sound/se_cmn_ui";
inline constexpr const char* SE_CMN_UI_BANK_NAME = "SE_CMN_UI";
inline constexpr const char* SE_CMN_SYS_BUNDLE_NAME = "sound/se_cmn_system";
inline constexpr const char* SE_CMN_SYS_BANK_NAME = "SE_CMN_SYSTEM";
inline constexpr const char* SE_CMN_BTL_BUNDLE_NAME = "sound/se_cmn_btl";
inline constexpr const char* SE_CMN_BTL_BANK_NAME = "SE_CMN_BTL";

enum class ESECommonUI {
    None = -1,
    TapButton,
    OpenWindow,
    CloseWindow,
    BackScreen,
    ChangeTab,
    ChangeFilter,
    CountUpLoop,
    Swipe,
    Start,
    NG,
    Hold,
    Notice,
    HomeButton,
    Cancel,
    Switch,
    FloatingOpen,
    LockOn,
    LockOff,
    Count,
    MoneyUpLoop,
    ExpUpLoop,
    LevelUp,
    TreasureGet,
};

EnumNames NamesOf(ESECommonUI);

// The cue of each common sound, in the bank SE_CMN_SYS_BANK_NAME.
extern const std::array<const char*, 23> SECmnCueList;

// "SE_CMN_UI" lives in "sound/se_cmn_ui".
std::string CreateBundleName(std::string_view bankName);
// Empty for a name without a slash.
std::string CreateBankNameFromBundleName(std::string_view bundleName);

} // namespace VQX::SoundDefine
