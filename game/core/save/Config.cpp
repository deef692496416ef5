/*
 * Keeps the player's configuration in one encrypted file and in one copy for the run. The first
 * `LoadConfig` reads the file, turns to `InitParam` when that fails, writes the result back and
 * keeps it; later calls return that copy by reference. A successful read ends in `PostLoad`, which
 * hands the volumes to the listener, so the listener must be installed before the first load to
 * hear them. `SaveConfig` writes the file first and then replaces the copy.
 */
#include "game/core/save/Config.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "game/core/define/Ids.h"
#include "game/core/define/Paths.h"

#include <optional>

// A list of booleans in the file. The switches that a shorter list lacks are on.
template <>
class Engine::FieldTypeOf<VQX::PrefsData::PushNoticeSwitches>
    : public BasicFieldType<VQX::PrefsData::PushNoticeSwitches, FieldKind::List> {
public:
    std::size_t Size(const void* value) const override { return Of(value).size(); }
    // The requested size is ignored because the array's length is fixed.
    void Reset(void* value, std::size_t) const override { Of(value).fill(true); }
    // An index past the fixed length throws `std::out_of_range` instead of touching memory outside
    // the array.
    Field Element(void* value, std::size_t index) const override { return Field::Of(Of(value).at(index)); }
};

namespace VQX::PrefsData {
namespace {

// Installed once as the library loads, so it is no state of a run.
constinit VolumeListener volumeListener = nullptr;

SaveFile ConfigFile()
{
    return {GameDefine::CONFIG_DATA_PATH(), "Config", Storage::Encrypted};
}

} // namespace

void DATA_CONFIG::InitParam()
{
    *this = {};
    // The assignment above has already put the fields not named here at their member defaults:
    // `nextQuality` is `Invalid` and both skip flags are off.
    BgmVolume = GameDefine::INIT_BGM_VOLUME;
    SeVolume = GameDefine::INIT_SE_VOLUME;
    VoiceVolume = GameDefine::INIT_VOICE_VOLUME;
    pushNotice.fill(true);
    nowQuality = EBattleQuality::High;
    homeMenuHideMode = EHomeMenuHideMode::Second_10;
    homeBgFileName = GameDefine::HOME_BG_EMPTY_ID;
}

void DATA_CONFIG::ListFields(Fields& fields)
{
    FIELDS(fields, BgmVolume, SeVolume, VoiceVolume, pushNotice, nowQuality, nextQuality, isBattlePerfSkip,
           homeMenuHideMode, isConfirmQuestConsumptionSkip, homeBgFileName);
}

void SetVolumeListener(VolumeListener listener)
{
    volumeListener = listener;
}

void DATA_CONFIG::ApplyVolumes() const
{
    if (volumeListener)
        volumeListener(*this);
}

void DATA_CONFIG::PostLoad()
{
    ApplyVolumes();
    // The member default is an empty name, so a file without this key gets the same id here as a
    // first start.
    if (homeBgFileName.empty())
        homeBgFileName = GameDefine::HOME_BG_EMPTY_ID;
}

EResult SaveConfigData(const DATA_CONFIG& record)
{
    return SaveImpl(ConfigFile(), record);
}

EResult LoadConfigData(DATA_CONFIG& record)
{
    return LoadImpl(ConfigFile(), record);
}

} // namespace VQX::PrefsData

namespace VQX::GameManager {
namespace {

using PrefsData::DATA_CONFIG;
using PrefsData::EResult;

PerRun<std::optional<DATA_CONFIG>> configData;

DATA_CONFIG ReadConfigFile()
{
    DATA_CONFIG config;
    // A read that fails partway may have filled some fields. `InitParam` resets the whole record
    // first, so none of them survive.
    if (PrefsData::LoadConfigData(config) != EResult::Success)
        config.InitParam();

    // A file that was read is written back too, and so gains the keys that it lacked.
    if (const EResult result = PrefsData::SaveConfigData(config); result != EResult::Success)
        Log::Error("SaveConfig err:{}", static_cast<int>(result));
    return config;
}

} // namespace

DATA_CONFIG& LoadConfig()
{
    if (!*configData)
        *configData = ReadConfigFile();
    // Changes made through this reference are seen by later callers at once, but reach the file
    // only through a save.
    return **configData;
}

const DATA_CONFIG& ConfigData()
{
    return LoadConfig();
}

EResult SaveConfig(const DATA_CONFIG& record)
{
    const EResult result = PrefsData::SaveConfigData(record);
    if (result != EResult::Success)
        Log::Error("Error:SaveConfig");
    *configData = record;
    return result;
}

} // namespace VQX::GameManager
