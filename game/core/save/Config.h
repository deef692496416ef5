#pragma once

#include "game/core/define/Limits.h"
#include "game/core/save/SaveFile.h"

#include <array>
#include <string>

namespace VQX {

enum class EBattleQuality { Invalid = -1, Low, Middle, High, Count };
enum class EHomeMenuHideMode { Invalid, Second_10, Second_30 };

} // namespace VQX

namespace VQX::PrefsData {

// Which local notices the player wants. The places with no name are stored, but no notice reads them.
struct PushNoticeSwitches : std::array<bool, GameDefine::MAX_PUSH_NOTICE> {
    static constexpr std::size_t QuestStaminaFull = 0;
    static constexpr std::size_t ExpeditionReturned = 2;
    static constexpr std::size_t RaidStaminaFull = 5;
};

struct DATA_CONFIG;

// The sound manager sits above the saved settings; it installs this to hear each time the volumes are applied.
using VolumeListener = void (*)(const DATA_CONFIG& config);
void SetVolumeListener(VolumeListener listener);

// The player's configuration. The values below fill in what a file lacks; `InitParam` gives those of a first start.
struct DATA_CONFIG : DATAROOT {
    float BgmVolume = 0;
    float SeVolume = 0;
    float VoiceVolume = 0;
    PushNoticeSwitches pushNotice{};
    EBattleQuality nowQuality = EBattleQuality::Low;
    EBattleQuality nextQuality = EBattleQuality::Invalid; // takes over at the next start
    bool isBattlePerfSkip = false;
    EHomeMenuHideMode homeMenuHideMode = EHomeMenuHideMode::Second_30;
    bool isConfirmQuestConsumptionSkip = false;
    std::string homeBgFileName;

    EBattleQuality BattleQuality() const { return nowQuality; }
    bool IsBattlePerfSkip() const { return isBattlePerfSkip; }
    void SetIsBattlePerfSkip(bool skip) { isBattlePerfSkip = skip; }
    DATA_CONFIG Clone() const { return *this; }

    void InitParam();
    // Hands the three volumes to the sound manager.
    void ApplyVolumes() const;
    void ListFields(Fields& fields) override;
    void PostLoad() override;
};

EResult SaveConfigData(const DATA_CONFIG& record);
EResult LoadConfigData(DATA_CONFIG& record);

} // namespace VQX::PrefsData

namespace VQX::GameManager {

// The configuration in force, read from its file at the first use. A missing or damaged file is replaced by the
// defaults. To try changes out, work on a `Clone`.
PrefsData::DATA_CONFIG& LoadConfig();
const PrefsData::DATA_CONFIG& ConfigData();

// Writes the record and puts it in force for this run, even when the write fails.
PrefsData::EResult SaveConfig(const PrefsData::DATA_CONFIG& record);

} // namespace VQX::GameManager
