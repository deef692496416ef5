#pragma once

#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"
#include "game/resources/sound/SoundDefine.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VQX {

// The one owner of all sound: five channels, the registered banks and the sound project. Without an instance every
// operation does nothing and answers 0, false or nothing.
class SoundManager : public Component {
public:
    // A channel can carry several sounds at once.
    enum ESoundCh : int { BGM, SE, VOICE, VOICE2, SE_ADV };

    static constexpr int CH_BGM = BGM;
    static constexpr int CH_SE = SE;
    static constexpr int CH_VOICE = VOICE;
    static constexpr int CH_VOICE2 = VOICE2;
    static constexpr int CH_SE_ADV = SE_ADV;
    static constexpr int SOUND_PLAYER_MAX = 5;
    static constexpr int DATA_BANK_MAX = 64;
    static constexpr const char* CATEGORY_BGM = "BGM";
    static constexpr const char* CATEGORY_SE = "SE";
    static constexpr const char* CATEGORY_VOICE = "VOICE";
    static constexpr const char* INSTALL_SOUND_FOLDER_NAME = "Sound";

    // One registered bank.
    class DataBank {
    public:
        explicit DataBank(std::shared_ptr<const CueSheet> sheet) : sheet(std::move(sheet)) {}

        const std::string& Name() const;
        bool isBGM() const;
        bool IsLoading() const;
        bool IsLoaded() const;
        bool HasCue(std::string_view cueName) const;
        // In the order of their indices; empty unless the bank is loaded.
        std::vector<std::string> GetCueNameList() const;

    private:
        std::shared_ptr<const CueSheet> sheet;
    };

    // A registration, which can be awaited. It tests false when it was refused, and is then done at once.
    class DataBankOperation {
    public:
        DataBankOperation() = default;
        explicit DataBankOperation(std::shared_ptr<const DataBank> bank) : bank(std::move(bank)) {}

        explicit operator bool() const { return bank != nullptr; }
        bool IsDone() const { return !bank || !bank->IsLoading(); }
        bool IsError() const { return IsDone() && !(bank && bank->IsLoaded()); }

    private:
        std::shared_ptr<const DataBank> bank;
    };

    // Remembers the sounds that were started last, so that they can be found by id or by cue.
    class PlayBackManager {
    public:
        static constexpr int PlayBackMax = 10;

        enum class PlayState { None, Play, Stop, Pause };

        struct PlayBackInfo {
            int ch = -1;
            std::string bankName;
            std::string cueName;
            Playback playback;

            PlayState State() const;
            bool IsFree() const { return !playback.IsAlive(); }
        };

        // The playback's id, or 0 when every slot is busy.
        int Record(PlayBackInfo info);
        // These give a cleared slot when there is no match. A slot that still sounds is preferred.
        PlayBackInfo Find(int playbackId) const;
        PlayBackInfo Find(std::string_view cueName) const;
        bool IsPlaying(int channel) const;

    private:
        std::array<PlayBackInfo, PlayBackMax> slots;
    };

    static Ref<SoundManager> Instanse();

    // These give the playback's id; 0 when nothing was started, or when ten tracked sounds are already playing.
    // Asking for another loop flag than the channel has stops the channel first.
    static int PlaySound(const std::string& bankName, const std::string& cueName, int channel, bool loop = false);
    // This one leaves the channel's loop flag as it is, whatever `loop` says.
    static int PlaySound(const std::string& bankName, int cueIndex, int channel, bool loop = false);
    // From the first loaded music bank that has the cue.
    static int PlayBGM(const std::string& cueName, int channel = CH_BGM);
    static int PlaySECmnUI(SoundDefine::ESECommonUI kind, int channel = CH_SE);

    static void StopSound(int channel);
    static void StopSoundAll();
    static void Stop(int playbackId);
    static void Stop(std::string_view cueName);
    // Stops the whole channel on which the cue was played.
    static void StopCh(std::string_view cueName);
    static void Pause(int playbackId, bool isPaused);

    static bool IsPlay(int playbackId);
    static bool IsPlay(std::string_view cueName);
    static bool IsPause(int playbackId);
    static bool IsPlayCh(int channel);

    // Of the channel's category, from 0 to 1. They need a registered project.
    static void SetVolume(int channel, float volume);
    static float GetVolume(int channel);

    // Fade times hold while the channel has a fader.
    static void AttachFader(int channel);
    static void DetachFader(int channel);
    static void SetFadeInTime(int channel, int milliseconds);
    static void SetFadeOutTime(int channel, int milliseconds);

    // Starting or ending the analysis stops the channel.
    void SetAnalyzer(int channel, bool isAnalysed);
    bool IsAnalyzer(int channel) const { return channel == analysedChannel; }
    float GetOutputAnalyzer() const;

    // A registration is refused when the list is full or already has a bank of that name.
    static DataBankOperation RegisterBankInStreamingAsset(const std::string& bankName, bool isStreamed = false);
    static DataBankOperation RegisterBank(const std::string& bankName, std::string bytes, bool isStreamed = false);
    static DataBankOperation RegisterBankEx(const std::string& bankName, std::string bankPath, std::string streamPath);
    // `errorCallback` hears of every failure; for a streamed bank also of the success. With `withUI`, a bundle that
    // does not load shows the error dialog.
    static Task RegisterBankAssetBundle(std::string bundleName, std::string bankName, bool isStreamed, bool withUI,
                                        DelegateContactEnd errorCallback = {});

    // Does nothing for a bank that is still loading.
    static void UnRegisterBank(const std::string& bankName);
    static void UnRegisterBankAll();

    // Loaded or loading.
    static bool IsRegisteredBank(std::string_view bankName);
    static std::shared_ptr<const DataBank> FindLoadedDataBank(std::string_view bankName);
    static std::vector<std::string> GetLoadedDataBankNameList();
    static int GetCueDataNumByBank(std::string_view bankName);
    static bool HasCueByBank(std::string_view bankName, std::string_view cueName);
    // The first loaded bank that has the cue; empty when there is none.
    static std::string GetRedisterBankNameByCue(std::string_view cueName);
    static bool ExistsCue(std::string_view cueName);

    // These release the current project first.
    static Task RegisterAcf(std::string fileName);
    static Task RegisterAcfFromAssetBundle(std::string bundleName, std::string fileName);
    static bool IsRegisteredAcf();
    // Also stops all sound and releases all banks.
    static void UnRegisterAcf();
    // Deletes the installed stream files of the banks that are not registered.
    static void CleanCache();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using BankList = std::vector<std::shared_ptr<const DataBank>>;

    // How the three forms of registration differ in the log.
    struct RegisterForm;

    static const BankList& Banks();
    static const PlayBackManager& PlayBacks();
    static Ref<SoundPlayer> PlayerOf(int channel);
    static int _playSound(const std::string& bankName, const std::string& cueName, int channel);
    static DataBankOperation AddBank(const RegisterForm& form, const std::string& bankName, CueSheet::Origin origin);
    static void UseProject(const std::optional<std::string>& bytes);

    Task DropIfFailed(std::shared_ptr<const DataBank> bank);

    std::array<Ref<SoundPlayer>, SOUND_PLAYER_MAX> players;
    BankList banks;
    PlayBackManager playBacks;
    bool hasProject = false;
    LevelMeter analyser;
    int analysedChannel = -1;
};

EnumNames NamesOf(SoundManager::ESoundCh);

} // namespace VQX
