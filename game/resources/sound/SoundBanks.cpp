// SoundManager's banks and project.

#include "engine/assets/ContentFolder.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/core/Settings.h"
#include "game/core/define/Paths.h"
#include "game/core/platform/DataInstall.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundBundles.h"
#include "game/resources/sound/SoundManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace VQX {
namespace {

using GameDefine::VQXErrorCode;

constexpr const char* BankExtension = ".acb";
constexpr const char* StreamExtension = ".awb";
constexpr const char* InstallFolder = SoundManager::INSTALL_SOUND_FOLDER_NAME;
constexpr const char* FileMissing = "RegisterBankAssetBundle:file not eixst. bundleName={0},bankName={1}";

// The start-up keeps a copy of each resident file in the data folder.
std::string ResidentPath(const std::string& fileName)
{
    const std::string copy = GameDefine::PersistentDataPath() + "/" + fileName;
    return Files::Exists(copy) ? copy : ContentFolder::StreamingAssetsPath() + "/" + fileName;
}

// An empty path stands for a bank without a stream.
std::string ResidentStreamPath(const std::string& bankName, bool isStreamed)
{
    return isStreamed ? ResidentPath(bankName + StreamExtension) : "";
}

// The setting holds hexadecimal digits without a "0x" prefix: "1F" gives 31. Reading stops at the
// first other character, and the key stays 0 if there are no digits or too many for 64 bits.
std::uint64_t DecryptionKey()
{
    const std::string& digits = Settings().audio_key;
    std::uint64_t key = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), key, 16);
    return key;
}

// One call of RegisterBankAssetBundle.
struct BankRequest {
    std::string bundleName;
    std::string bankName;
    bool withUI;
    // The tasks take the request by value, yet RegisterBankAssetBundle reads the failure from its
    // own. This relies on copies of an Outcome sharing one value.
    Outcome<ContactResult> failure;

    // The player's answer to the error dialog is kept; any other failure is the asset's.
    void Fail(const ContactResult& result = {}) const
    {
        failure.Set(result.IsError() ? result : ContactResult{.errorCode = VQXErrorCode::Error_AssetBundle_Asset});
    }
};

// A bank that was registered already is no failure, although its second registration is refused.
Task AwaitRegistration(BankRequest request, SoundManager::DataBankOperation operation)
{
    co_await operation;
    // An empty operation means that AddBank refused. The list then tells the cases apart: if the
    // bank is in it, this was a duplicate; if not, the list was full or there was no manager.
    if (operation ? operation.IsError() : !SoundManager::IsRegisteredBank(request.bankName))
        request.Fail();
}

Task LoadFile(BankRequest request, std::string fileName, Outcome<std::string> bytes)
{
    const Outcome<ContactResult> result;
    co_await SoundBundles::LoadFile(request.bundleName, fileName, request.withUI, bytes, result);
    if (!bytes) {
        Log::Error(FileMissing, request.bundleName, request.bankName);
        // Without `withUI` the result is never set, so Fail gets an empty one and reports the
        // asset error instead.
        request.Fail(result.ValueOr({}));
    }
}

Task RegisterFromMemory(BankRequest request)
{
    const Outcome<std::string> bytes;
    co_await LoadFile(request, request.bankName + BankExtension, bytes);
    if (bytes)
        co_await AwaitRegistration(request, SoundManager::RegisterBank(request.bankName, std::move(*bytes), false));
    // Loading took a reference to the bundle. It is given back here whether or not the bytes came.
    AssetBundleManager::UnloadAssetBundle(request.bundleName);
}

// Writes one file of the bundle to the install folder along with the bundle's hash, which
// IsInstalled compares later. The bundle stays loaded, since the caller may need a second file
// from it.
Task Install(BankRequest request, std::string fileName, std::string hash)
{
    const Outcome<std::string> bytes;
    co_await LoadFile(request, fileName, bytes);
    if (!bytes)
        co_return;
    if (DataInstall::InstallData(InstallFolder, fileName, *bytes, hash)) {
        Log::Info("SoundStream: install:{0}, {1}", fileName, hash);
    } else {
        Log::Error("SoundStream: install error:{0}", fileName);
        request.Fail();
    }
}

// A bank's two files lead to the same name: "SE_CMN_UI.acb" and "SE_CMN_UI.awb" both give
// "SE_CMN_UI".
std::string BankOfInstall(const DataInstall::DataInstallInfo& info)
{
    return std::filesystem::path(info.fileName).stem().string();
}

// A switch of sets releases every bank before the clean-up, so the clean-up would otherwise take every extracted
// stream with it, and each start would extract them all again. What the loaded content still has in that version
// stays for the next registration of its bank.
bool IsCurrentInstall(const DataInstall::DataInstallInfo& info)
{
    // The bundle is worked out from the bank's name, so only banks that follow CreateBundleName
    // can match. Without a manifest there is no hash, and no install counts as current.
    const std::optional<std::string> hash = SoundBundles::HashOf(SoundDefine::CreateBundleName(BankOfInstall(info)));
    return hash && *hash == info.hash;
}

bool IsInstalled(const std::string& fileName, const std::string& hash)
{
    const auto info = DataInstall::ReadInfo(InstallFolder, fileName);
    // An empty recorded hash never counts as installed, even when the wanted one is empty too, so
    // the file is extracted again.
    return info && !info->hash.empty() && info->hash == hash;
}

// A stream is played from a file, so it is taken out of its bundle first.
Task RegisterStreamed(BankRequest request)
{
    const std::optional<std::string> hash = SoundBundles::HashOf(request.bundleName);
    // The hash decides whether the extracted files are still current, so without a manifest the
    // registration ends here, even if the files are there.
    if (!hash) {
        Log::Error("No AssetBundleManifest");
        request.Fail({.errorCode = VQXErrorCode::Error_AssetBundle_Manifest});
        co_return;
    }

    const std::string bankFile = request.bankName + BankExtension;
    const std::string streamFile = request.bankName + StreamExtension;
    // Both files must carry the bundle's present hash. If either is absent or stale, both are
    // written anew, so that a bank is not paired with the stream of another version.
    if (!IsInstalled(bankFile, *hash) || !IsInstalled(streamFile, *hash)) {
        co_await Install(request, bankFile, *hash);
        if (!request.failure)
            co_await Install(request, streamFile, *hash);
        // Runs after a failed install too, and once for up to two loads, each of which took a
        // reference.
        AssetBundleManager::UnloadAssetBundle(request.bundleName, /*isForce=*/true);
    }
    if (request.failure)
        co_return;
    co_await AwaitRegistration(request, SoundManager::RegisterBankEx(
                                            request.bankName, DataInstall::GetDataAbsolutePath(InstallFolder, bankFile),
                                            DataInstall::GetDataAbsolutePath(InstallFolder, streamFile)));
}

} // namespace

// The log texts by which the three ways of registering differ; AddBank does the same work for all
// of them. A duplicate is an error for RegisterBank and a warning for the other two.
struct SoundManager::RegisterForm {
    const char* listIsFull;
    const char* alreadyRegistered;
    Log::Level alreadyRegisteredLevel = Log::Level::Warning;
};

const std::string& SoundManager::DataBank::Name() const
{
    return sheet->Name();
}

bool SoundManager::DataBank::isBGM() const
{
    // Goes by the name alone, and upper and lower case count: "BGM_000" is one, "bgm_000" is not.
    return Name().starts_with("BGM_");
}

bool SoundManager::DataBank::IsLoading() const
{
    return sheet->GetState() == CueSheet::State::Loading;
}

bool SoundManager::DataBank::IsLoaded() const
{
    return sheet->GetState() == CueSheet::State::Loaded;
}

bool SoundManager::DataBank::HasCue(std::string_view cueName) const
{
    return sheet->IndexOf(cueName).has_value();
}

// Keeps the order of the sheet's cues. PlaySound relies on it when it takes a cue by index and
// records the name found at that place.
std::vector<std::string> SoundManager::DataBank::GetCueNameList() const
{
    std::vector<std::string> names;
    for (const Cue& cue : sheet->Cues())
        names.push_back(cue.name);
    return names;
}

SoundManager::DataBankOperation SoundManager::RegisterBankInStreamingAsset(const std::string& bankName, bool isStreamed)
{
    constexpr RegisterForm Form{"SoundManager:_registerBank: BankMax!!\n",
                                "SoundManager:_registerBank: already Regist!! BankName = "};
    return AddBank(
        Form, bankName,
        {.bankPath = ResidentPath(bankName + BankExtension), .streamPath = ResidentStreamPath(bankName, isStreamed)});
}

// Only the bank itself comes from memory. A streamed one still takes its stream from the resident
// files.
SoundManager::DataBankOperation SoundManager::RegisterBank(const std::string& bankName, std::string bytes,
                                                           bool isStreamed)
{
    constexpr RegisterForm Form{"SoundManager:_registerBankWithBin: BankMax!!\n",
                                "SoundManager:_registerBankWithBin: already Regist!! BankName = ", Log::Level::Error};
    return AddBank(Form, bankName,
                   {.bankBytes = std::move(bytes), .streamPath = ResidentStreamPath(bankName, isStreamed)});
}

SoundManager::DataBankOperation SoundManager::RegisterBankEx(const std::string& bankName, std::string bankPath,
                                                             std::string streamPath)
{
    constexpr RegisterForm Form{"SoundManager:_registerBankEx: BankMax!!\n",
                                "SoundManager:_registerBankEx: already Regist!! BankName = "};
    return AddBank(Form, bankName, {.bankPath = std::move(bankPath), .streamPath = std::move(streamPath)});
}

// All registrations end here. A refusal gives an empty operation. Otherwise the bank is in the
// list at once, while it still loads, so a second registration of the name is refused even before
// the first is done. Code that needs a loaded bank goes through FindLoadedDataBank.
SoundManager::DataBankOperation SoundManager::AddBank(const RegisterForm& form, const std::string& bankName,
                                                      CueSheet::Origin origin)
{
    const Ref<SoundManager> manager = Instanse();
    if (!manager)
        return {};
    // Banks that are still loading count towards the limit. This test comes first, so a duplicate
    // that meets a full list is logged as a full list.
    if (std::ssize(manager->banks) >= DATA_BANK_MAX) {
        std::string list;
        for (size_t index = 0; index < manager->banks.size(); ++index)
            list += fmt::format("  [{0}]:{1}\n", index, manager->banks[index]->Name());
        Log::Error("{}{}", form.listIsFull, list);
        return {};
    }
    if (IsRegisteredBank(bankName)) {
        Log::Write(form.alreadyRegisteredLevel, "{}{}", fmt::make_format_args(form.alreadyRegistered, bankName));
        return {};
    }

    const auto bank = std::make_shared<const DataBank>(Audio::AddCueSheet(bankName, std::move(origin)));
    manager->banks.push_back(bank);
    // Runs beside the caller, who may ignore the operation: a bank that fails to load still leaves
    // the list.
    manager->Start(manager->DropIfFailed(bank));
    return DataBankOperation(bank);
}

Task SoundManager::DropIfFailed(std::shared_ptr<const DataBank> bank)
{
    co_await DataBankOperation(bank);
    // The erase also tells whether the bank was still listed. If UnRegisterBankAll took it out
    // during the load, its sheet has been removed already, and a newer bank may have the same name
    // by now. Removing by name would then hit the newer one.
    if (!bank->IsLoaded() && std::erase(banks, bank) > 0)
        Audio::RemoveCueSheet(bank->Name());
}

// Takes the bank from an asset bundle, by way of installed files when it is streamed and straight
// from memory when not. Without a manager it ends at once and does not call `errorCallback`.
Task SoundManager::RegisterBankAssetBundle(std::string bundleName, std::string bankName, bool isStreamed, bool withUI,
                                           DelegateContactEnd errorCallback)
{
    if (!Instanse())
        co_return;
    const BankRequest request{.bundleName = bundleName, .bankName = bankName, .withUI = withUI};
    if (isStreamed)
        co_await RegisterStreamed(request);
    else
        co_await RegisterFromMemory(request);
    // A bank from memory calls back only on failure. A streamed one calls back at the end in
    // either case, with an empty result for success, so the callback must look at what it gets.
    if (errorCallback && (request.failure || isStreamed))
        errorCallback(request.failure.ValueOr({}));
}

void SoundManager::UnRegisterBank(const std::string& bankName)
{
    // A bank that is unknown or still loading is left as it is.
    if (const auto bank = FindLoadedDataBank(bankName)) {
        Audio::RemoveCueSheet(bankName);
        std::erase(Instanse()->banks, bank);
    }
}

void SoundManager::UnRegisterBankAll()
{
    if (!Instanse())
        return;
    // The list is emptied before the sheets go. A bank that was still loading is then no longer
    // found by DropIfFailed, which would otherwise remove its sheet a second time.
    for (const auto& bank : std::exchange(Instanse()->banks, {}))
        Audio::RemoveCueSheet(bank->Name());
}

// True from the moment of registration, so also while the bank loads.
bool SoundManager::IsRegisteredBank(std::string_view bankName)
{
    return std::ranges::find(Banks(), bankName, &DataBank::Name) != Banks().end();
}

std::shared_ptr<const SoundManager::DataBank> SoundManager::FindLoadedDataBank(std::string_view bankName)
{
    const auto bank = std::ranges::find(Banks(), bankName, &DataBank::Name);
    return bank != Banks().end() && (*bank)->IsLoaded() ? *bank : nullptr;
}

std::vector<std::string> SoundManager::GetLoadedDataBankNameList()
{
    std::vector<std::string> names;
    for (const auto& bank : Banks()) {
        if (bank->IsLoaded())
            names.push_back(bank->Name());
    }
    return names;
}

// Gives 0 both for a bank that is not loaded and for one without cues.
int SoundManager::GetCueDataNumByBank(std::string_view bankName)
{
    const auto bank = FindLoadedDataBank(bankName);
    return bank ? static_cast<int>(bank->GetCueNameList().size()) : 0;
}

bool SoundManager::HasCueByBank(std::string_view bankName, std::string_view cueName)
{
    const auto bank = FindLoadedDataBank(bankName);
    return bank && bank->HasCue(cueName);
}

// Asks the banks in order of registration, so the first one wins when two have a cue of this name.
// The empty name means that none has it, which ExistsCue builds on.
std::string SoundManager::GetRedisterBankNameByCue(std::string_view cueName)
{
    const auto bank = std::ranges::find_if(Banks(), [cueName](const auto& entry) { return entry->HasCue(cueName); });
    return bank != Banks().end() ? (*bank)->Name() : "";
}

bool SoundManager::ExistsCue(std::string_view cueName)
{
    return !GetRedisterBankNameByCue(cueName).empty();
}

Task SoundManager::RegisterAcf(std::string fileName)
{
    if (!Instanse())
        co_return;
    // If a project is in place, this drops it together with all registered banks. Banks therefore
    // have to be registered after the project, not before it.
    UnRegisterAcf();
    UseProject(Files::Read(ResidentPath(fileName)));
    Log::Info("Regist Acf acfName={0}", fileName);
}

Task SoundManager::RegisterAcfFromAssetBundle(std::string bundleName, std::string fileName)
{
    if (!Instanse())
        co_return;
    UnRegisterAcf();
    const Outcome<std::string> bytes;
    // The file name stands in as the bank name for the log message only. Nobody reads this
    // request's failure; a failed load shows in IsRegisteredAcf being false.
    co_await LoadFile({.bundleName = bundleName, .bankName = fileName, .withUI = false}, fileName, bytes);
    UseProject(bytes ? std::optional(*bytes) : std::nullopt);
    AssetBundleManager::UnloadAssetBundle(bundleName);
    Log::Info("Regist Acf From AssetBundle inBundleName = {0}, acfName={1}", bundleName, fileName);
}

void SoundManager::UseProject(const std::optional<std::string>& bytes)
{
    // Absent or refused bytes leave the manager without a project, and then SetVolume does nothing
    // and GetVolume gives 0. The key is set in either case.
    Instanse()->hasProject = bytes && Audio::RegisterProject(*bytes);
    Audio::SetDecryptionKey(DecryptionKey());
}

bool SoundManager::IsRegisteredAcf()
{
    return Instanse() && Instanse()->hasProject;
}

void SoundManager::UnRegisterAcf()
{
    if (!IsRegisteredAcf())
        return;
    // Sounds stop before the banks they play from go, and the banks go before the project. At the
    // clean-up no bank is registered any more, so only a current hash keeps an installed file.
    StopSoundAll();
    UnRegisterBankAll();
    CleanCache();
    Audio::UnregisterProject();
    Instanse()->hasProject = false;
    Log::Info("UnRegist Acf");
}

void SoundManager::CleanCache()
{
    // A folder list that cannot be read counts as empty, and nothing is removed.
    for (const std::string& folder : DataInstall::GetFileDirList(InstallFolder).value_or(std::vector<std::string>())) {
        const auto info = DataInstall::ReadInfoDirectPath(fmt::format("{}/{}", folder, DataInstall::InfoFile));
        // A folder without a readable record goes. One with a record stays if its bank is
        // registered, whatever its hash, or if its hash matches the manifest.
        if (!info || !(IsRegisteredBank(BankOfInstall(*info)) || IsCurrentInstall(*info)))
            Files::Remove(folder);
    }
}

} // namespace VQX
