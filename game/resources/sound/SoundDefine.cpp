/*
 * Holds the cue names of the common interface sounds and turns bank names into bundle names and
 * back.
 */
#include "game/resources/sound/SoundDefine.h"

#include "engine/base/Strings.h"

namespace VQX::SoundDefine {

// The names begin with None, but SECmnCueList begins with TapButton, so None (-1) has no cue. The
// value is the index: OpenWindow is 1 and gets the second entry, "SE_OUI_SYSTEM_0007". A new sound
// needs the same place in the enum, here and in the list.
ENUM_NAMES(ESECommonUI, None, TapButton, OpenWindow, CloseWindow, BackScreen, ChangeTab, ChangeFilter, CountUpLoop,
           Swipe, Start, NG, Hold, Notice, HomeButton, Cancel, Switch, FloatingOpen, LockOn, LockOff, Count,
           MoneyUpLoop, ExpUpLoop, LevelUp, TreasureGet)

const std::array<const char*, 23> SECmnCueList = {
    "SE_OUI_SYSTEM_0001", // TapButton
    "SE_OUI_SYSTEM_0007", // OpenWindow
    "SE_OUI_SYSTEM_0008", // CloseWindow
    "SE_OUI_SYSTEM_0001", // BackScreen
    "SE_OUI_SYSTEM_0009", // ChangeTab
    "SE_OUI_SYSTEM_0001", // ChangeFilter
    "SE_OUI_SYSTEM_0001", // CountUpLoop
    "SE_OUI_SYSTEM_0004", // Swipe
    "SE_OUI_SYSTEM_0001", // Start
    "SE_OUI_SYSTEM_0003", // NG
    "SE_OUI_SYSTEM_0005", // Hold
    "SE_OUI_SYSTEM_0006", // Notice
    "SE_OUI_SYSTEM_0011", // HomeButton
    "SE_OUI_SYSTEM_0002", // Cancel
    "SE_OUI_SYSTEM_0010", // Switch
    "SE_OUI_SYSTEM_0012", // FloatingOpen
    "SE_OUI_SYSTEM_0013", // LockOn
    "SE_OUI_SYSTEM_0014", // LockOff
    "SE_OUI_SYSTEM_0015", // Count
    "SE_OUI_SYSTEM_0016", // MoneyUpLoop
    "SE_OUI_SYSTEM_0017", // ExpUpLoop
    "SE_OUI_SYSTEM_0018", // LevelUp
    "SE_OUI_SYSTEM_0019", // TreasureGet
};

std::string CreateBundleName(std::string_view bankName)
{
    return "sound/" + Strings::ToLower(bankName);
}

std::string CreateBankNameFromBundleName(std::string_view bundleName)
{
    const std::vector<std::string> pieces = Strings::Split(bundleName, '/');
    // "sound/se_cmn_ui" gives "SE_CMN_UI". Pieces after the second are ignored, and a bank name
    // with small letters does not survive the way there and back.
    return pieces.size() < 2 ? "" : Strings::ToUpper(pieces[1]);
}

} // namespace VQX::SoundDefine
