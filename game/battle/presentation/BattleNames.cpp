/*
 * Builds bundle and asset names from codes, and looks up the bank and cue of common sound effects.
 * Backgrounds, sequences and models put the code into a pattern, with the bundle part in lower
 * case and the asset part as given. Cutscenes and motions first go through SplitGroup, since their
 * bundles are named by group, and they fail when the code has no group.
 */
#include "game/battle/presentation/BattleNames.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/resources/sound/SoundDefine.h"

#include <fmt/format.h>

namespace VQX::Battle::BattleDefine {
namespace {

constexpr std::string_view BackgroundPrefix = "BTLBG_";
constexpr std::string_view JinPrefix = "jin";
constexpr std::string_view ScamPrefix = "scam";
constexpr std::size_t JinMinLength = 6; // longer than five
constexpr std::size_t GroupedMinLength = 10;

// Indexed by the value of ESECue, so the order must follow the enum. A name too few would still
// compile and leave a null pointer at the end.
constexpr std::array<const char*, static_cast<int>(ESECue::Count)> _seCueNames = {
    "SE_SYS_0027", "SE_SYS_0028", "SE_SUP_0001", "SE_MIN_0005", "SE_MIN_0003", "SE_MIN_0004",
};

bool Fail(std::string& bundleName, std::string& assetName)
{
    bundleName.clear();
    assetName.clear();
    return false;
}

// A group and the rest of a code: "jin" codes take three characters, system camera motions four, all others six; a
// separator follows the group.
struct Grouped {
    std::string group;
    std::string rest;
};

std::optional<Grouped> SplitGroup(std::string_view code, bool isMotion)
{
    if (code.empty())
        return std::nullopt;
    // "jin_01" gives "jin" and "01". The separator is skipped without being checked, and a shorter
    // code falls through to the length test below, which refuses it.
    if (code.starts_with(JinPrefix) && code.size() >= JinMinLength)
        return Grouped{std::string(code.substr(0, 3)), std::string(code.substr(4))};
    // "scam_1" gives "scam" and "1"; the size test makes sure that the rest is not empty.
    if (isMotion && code.starts_with(ScamPrefix) && code.size() > ScamPrefix.size() + 1)
        return Grouped{std::string(code.substr(0, 4)), std::string(code.substr(5))};
    if (code.size() < GroupedMinLength)
        return std::nullopt;
    // Ten characters leave at least three for the rest: "chr001_001" gives "chr001" and "001".
    return Grouped{std::string(code.substr(0, 6)), std::string(code.substr(7))};
}

} // namespace

bool GetSECueName(std::string& outBankName, std::string& outCueName, ESECue inCue)
{
    const int index = static_cast<int>(inCue);
    if (index < 0 || index >= static_cast<int>(ESECue::Count)) {
        outBankName.clear();
        outCueName.clear();
        return false;
    }
    outBankName = SoundDefine::SE_CMN_BTL_BANK_NAME;
    outCueName = _seCueNames[index];
    return true;
}

bool CreateBackgroundBundle(std::string_view code, std::string& bundleName, std::string& assetName)
{
    const std::string_view rest =
        code.starts_with(BackgroundPrefix) ? code.substr(BackgroundPrefix.size()) : std::string_view();
    // A code without the prefix ends up here as well, so a background always resolves to some
    // name.
    if (rest.empty()) {
        Log::Warning("invalid BTLBG:{0}", code);
        bundleName = "battle/bg/btlbg_02";
        assetName = "bg02";
    } else if (rest == "01") {
        bundleName = "battle/bg/btlbg_01";
        assetName = "bg0001";
    } else {
        // "BTLBG_03A" gives the bundle "battle/bg/btlbg_03a" and the asset "bg03A".
        bundleName = fmt::format("battle/bg/btlbg_{0}", Strings::ToLower(rest));
        assetName = fmt::format("bg{0}", rest);
    }
    return true;
}

bool CreateSequenceBundle(std::string_view code, std::string& bundleName, std::string& assetName)
{
    // The code must not view bundleName's own text, which is overwritten here before the code is
    // read again.
    bundleName = fmt::format("battle/seq/btlseq_{0}", Strings::ToLower(code));
    assetName = code;
    return true;
}

bool CreateModelBundle(std::string_view code, std::string& bundleName, std::string& assetName)
{
    bundleName = fmt::format("mdl/mdl_{0}", Strings::ToLower(code));
    assetName = fmt::format("MDL_{0}", code);
    return true;
}

bool CreateCutsceneBundle(std::string_view code, std::string& bundleName, std::string& assetName)
{
    const std::optional<Grouped> grouped = SplitGroup(code, false);
    if (!grouped)
        return Fail(bundleName, assetName);
    // "jin_01" gives "battle/scene/jin/scene_jin_01".
    bundleName = fmt::format("battle/scene/{0}/scene_{0}_{1}", grouped->group, grouped->rest);
    assetName = code;
    return true;
}

bool CreateMotionBundle(std::string_view code, std::string& bundleName, std::string& assetName)
{
    const std::optional<Grouped> grouped = SplitGroup(code, true);
    if (!grouped)
        return Fail(bundleName, assetName);
    bundleName = fmt::format("mot/{0}/mot_{0}_{1}", grouped->group, grouped->rest);
    assetName = code;
    return true;
}

} // namespace VQX::Battle::BattleDefine
