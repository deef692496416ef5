#include "tests/fuzz/Targets.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Markup.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"
#include "engine/scene/Application.h"
#include "game/core/Settings.h"
#include "game/core/save/Config.h"
#include "game/core/save/NewItemMarks.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFile.h"
#include "game/network/Payload.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/AssetBundleManifestEx.h"
#include "tests/driver/Driver.h"
#include "tools/packer/Zip.h"

#include <fstream>

namespace Fuzz {
namespace {

using namespace VQX;

template <class Record>
void LoadAs(const std::string& path)
{
    Record record;
    PrefsData::LoadImpl({path, "fuzz", PrefsData::Storage::Encrypted}, record);
}

// A zip file guards its entries with checksums that no mutation gets past. So any other input is the entries
// themselves, the index first, with a form feed between them.
std::string AsBundleFile(const std::string& input)
{
    if (input.starts_with("PK"))
        return input;
    std::vector<Packer::ZipEntry> entries;
    for (const auto& part : Strings::Split(input, '\f')) {
        const std::string name = entries.empty() ? "index.xml" : std::to_string(entries.size() - 1);
        entries.push_back({.name = name, .bytes = std::string(part), .isCompressed = false});
    }
    return Packer::WriteZip(entries);
}

void PutWord(std::string& bytes, std::size_t offset, std::uint32_t word)
{
    for (std::size_t index = 0; index < sizeof word; ++index)
        bytes[offset + index] = static_cast<char>(word >> (8 * index));
}

std::uint32_t ByteSum(std::string_view bytes)
{
    std::uint32_t sum = 0;
    for (const char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    return sum;
}

// A save file guards its payload with a checksum that mutations seldom get past, so it is put right here (the layout
// is in docs/save-files.md). An input that is no container is taken as a plain payload; a container of version 0,
// whose mask comes from its own random block, is left as it is.
std::string AsSaveFile(const std::string& input)
{
    constexpr std::string_view Magic("VQX\0", 4);
    constexpr std::size_t ChecksumOffset = 12;
    constexpr std::size_t PayloadOffset = 80;
    constexpr std::string_view CurrentVersion("\1\0\0\0", 4);
    constexpr std::uint32_t Plain = 1;

    std::string file = input;
    if (!input.starts_with(Magic.substr(0, 3))) {
        file = std::string(Magic) + std::string(CurrentVersion) + std::string(PayloadOffset - 8, '\0') + input;
        PutWord(file, Magic.size() + CurrentVersion.size(), Plain);
    } else if (input.size() < PayloadOffset || std::string_view(input).substr(4, 4) != CurrentVersion) {
        return input;
    }
    const auto mask = static_cast<std::uint32_t>(Settings().save_checksum_mask);
    PutWord(file, ChecksumOffset, ByteSum(std::string_view(file).substr(PayloadOffset)) ^ mask);
    return file;
}

// Every entry's name is asked for, as the downloads of all bundles do, each with its variant and dependencies.
void WalkManifest(AssetBundles::AssetBundleManifestEx& manifest)
{
    manifest.UpdateDependancies();
    manifest.GetTotalBytes(true);
    std::vector<std::string> names;
    for (const std::string& name : manifest.GetAllAssetBundles()) {
        names.push_back(AssetBundles::AssetBundleManifestEx::RemapVariantName(name, manifest));
        manifest.GetAssetBundleHash(name);
    }
    for (const AssetBundles::AssetBundleManifestExInfo* entry : manifest.GetManifestInfoWithDep(names))
        entry->GetCachedAssetBundle();
}

void UseAsset(const Engine::Bundle& bundle, const std::string& name)
{
    if (SceneLoader::CanLoad(name))
        SceneLoader::Load(name, SceneLoader::Mode::Additive);
    else if (const Asset<Template> objects = Asset<Resource>(bundle.Load(name, {})).As<Template>())
        objects->Instantiate();
}

} // namespace

void SaveFile(const std::string& input)
{
    const Application application;
    const std::string path = Folders::Data() + "/save";
    std::ofstream(path, std::ios::binary) << AsSaveFile(input);

    LoadAs<PrefsData::DATA_CONFIG>(path);
    LoadAs<PrefsData::DATA_NEWITEM>(path);
    LoadAs<PrefsData::DATA_USER_TEMP>(path);
    LoadAs<PrefsData::DATA_USER>(path);
}

void Reply(const std::string& input)
{
    const Application application;
    const std::string sessionKey(32, 'k');
    const std::string text = Network::HttpDefine::DecompressGZipUTF8(input);
    const std::string plain = Network::HttpDefine::DecryptReply(text, sessionKey).value_or(text);

    GameManager::InitDataStore();
    GameManager::CallbackLogin(plain);
}

// The one text is both the master data and the player, whose keys differ.
void Records(const std::string& input)
{
    const Application application;
    GameManager::InitDataStore();
    GameManager::CallbackMasterData(input, EMasterClassGroup::OffLine | EMasterClassGroup::CardBoard);
    if (const auto player = Json::Parse<PrefsData::DATA_USER>(input)) {
        GameManager::UserDataSet(*player);
        Json::Parse<PrefsData::DATA_USER>(Json::Write(*player)).value();
    }
}

void Bundle(const std::string& input)
{
    Application application;
    try {
        const auto bundle = Engine::Bundle::Open(AsBundleFile(input), "fuzz");
        for (const std::string& name : bundle->AssetNames())
            UseAsset(*bundle, name);
    } catch (const ContentError&) {
        // The proper answer to a damaged bundle.
    }
    application.Step(Journey::Driver::FrameSeconds);
}

// The text is the catalogue's, as the catalogue bundle holds it.
void Manifest(const std::string& input)
{
    Application application;
    AssetBundles::AssetBundleManager::SetActiveVariants({"hd", "sd"});
    const std::string index =
        R"(<bundle name="linuxex"><asset name="catalogue" kind="AssetBundleManifestEx"/></bundle>)";
    try {
        const auto bundle = Engine::Bundle::Open(AsBundleFile(index + '\f' + input), "fuzz");
        if (const auto manifest =
                Asset<Resource>(bundle->Load("catalogue", {})).As<AssetBundles::AssetBundleManifestEx>())
            WalkManifest(*manifest);
    } catch (const ContentError&) {
        // The proper answer to a damaged catalogue.
    }
}

} // namespace Fuzz
