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
#include "game/core/save/Config.h"
#include "game/core/save/NewItemMarks.h"
#include "game/core/save/PlayerFile.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/player/DataStore.h"
#include "game/network/Payload.h"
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
    std::ofstream(path, std::ios::binary) << input;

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

} // namespace Fuzz
