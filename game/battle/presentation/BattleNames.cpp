#include "game/battle/presentation/BattleNames.h"

#include "engine/animation/Animator.h"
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
    if (code.starts_with(JinPrefix) && code.size() >= JinMinLength)
        return Grouped{std::string(code.substr(0, 3)), std::string(code.substr(4))};
    if (isMotion && code.starts_with(ScamPrefix) && code.size() > ScamPrefix.size() + 1)
        return Grouped{std::string(code.substr(0, 4)), std::string(code.substr(5))};
    if (code.size() < GroupedMinLength)
        return std::nullopt;
    return Grouped{std::string(code.substr(0, 6)), std::string(code.substr(7))};
}

std::array<int, 15> SysHashes(std::string_view stem)
{
    std::array<int, 15> hashes{};
    for (std::size_t i = 0; i < hashes.size(); ++i)
        hashes[i] = StringToHash(fmt::format("{}_{:02}", stem, i + 1));
    return hashes;
}

} // namespace

int StringToHash(std::string_view s)
{
    return Animator::StringToHash(s);
}

const int HashIdle = StringToHash("idl");
const int HashAtk00 = StringToHash("atk_00");
const int HashAtk01 = StringToHash("atk_01");
const int HashStepBack = StringToHash("stp_b");
const int HashStepFoward = StringToHash("stp_f");
const int HashDeath = StringToHash("dth");
const int HashDamage = StringToHash("dmg");
const int HashDodge = StringToHash("dge");
const int HashBad = StringToHash("bad");
const int HashChain = StringToHash("chn");
const int HashEnter = StringToHash("ent");
const int HashVic = StringToHash("vic");
const int HashLose = StringToHash("los");
const int HashOhg = StringToHash("ohg");
const int HashBase01 = StringToHash("bse_01");
const int HashBase02 = StringToHash("bse_02");
const int HashBase03 = StringToHash("bse_03");
const int HashBase04 = StringToHash("bse_04");
const int HashLose01 = StringToHash("los_01");
const int HashLose02 = StringToHash("los_02");
const std::array<int, 15> HashSysAtk = SysHashes("satk");
const std::array<int, 5> HashSysChn = [] {
    const std::array<int, 15> all = SysHashes("schn");
    return std::array<int, 5>{all[0], all[1], all[2], all[3], all[4]};
}();
const int HashAtk00_00 = StringToHash("atk_00_00");
const int HashAtk00_01 = StringToHash("atk_00_01");
const int HashAtk01_00 = StringToHash("atk_01_00");
const int HashAtk01_01 = StringToHash("atk_01_01");
const int HashChn00 = HashChain;
const int HashChn01 = HashChain;
const int HashFix = StringToHash("fix");
const int HashEmpty = StringToHash("empty");
const int HashFreeze = StringToHash("freeze");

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
    if (rest.empty()) {
        Log::Warning("invalid BTLBG:{0}", code);
        bundleName = "battle/bg/btlbg_02";
        assetName = "bg02";
    } else if (rest == "01") {
        bundleName = "battle/bg/btlbg_01";
        assetName = "bg0001";
    } else {
        bundleName = fmt::format("battle/bg/btlbg_{0}", Strings::ToLower(rest));
        assetName = fmt::format("bg{0}", rest);
    }
    return true;
}

bool CreateSequenceBundle(std::string_view code, std::string& bundleName, std::string& assetName)
{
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
