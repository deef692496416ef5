#include "game/core/run/ResidentSounds.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/core/define/Paths.h"

namespace VQX::GameManager {
namespace {

constexpr int TitleCallCount = 24;
// Copies much larger than the resident sounds would be spread over frames, so that what the screen shows keeps moving.
// The resident sounds themselves (2.2 MB) take one frame: they are copied while the screen is still white, and each
// frame more kept the first logo waiting. A budget of bytes keeps the number of frames the same on every disk.
constexpr std::size_t BytesPerFrame = 8 * 1024 * 1024;

std::vector<std::string> ResidentSoundFiles()
{
    std::vector<std::string> names = {"BGM_000.acb", "SE_CMN_SYSTEM.acb", "SE_CMN_UI.acb", "SE_TITLE.acb"};
    for (int call = 0; call < TitleCallCount; ++call)
        names.push_back(fmt::format("TITLE_CALL_OVRA_{:04}.acb", call));
    names.insert(names.end(), {"BGM_000.awb", "MirdalLocalPrj.acf", "MirdalPrj.acf"});
    return names;
}

void SaveFileInOBB(const std::string& bytes, const std::string& outputPath)
{
    // A copy that is right already spares the disk its write. The others are not waited for on the disk: every start
    // checks them against the package and writes again any that a power cut left cut short, and two flushes a file
    // kept the first start's logo waiting (62 of them, 190 ms on a busy disk).
    const bool isUpToDate = Files::Exists(outputPath) && Files::Read(outputPath) == bytes;
    if (isUpToDate || Files::Write(outputPath, bytes, Files::Access::OwnerOnly, Files::Durability::Remade))
        Log::Info("File successfully saved at: {}", outputPath);
    else
        Log::Error("Failure!! - File does not exist at: {}", outputPath);
}

// Returns the number of bytes read.
std::size_t CopyToDataFolder(const std::string& name)
{
    const std::string source = ContentFolder::StreamingAssetsPath() + "/" + name;
    const std::string destination = GameDefine::PersistentDataPath() + "/" + name;
    Log::Info("uri:{}", source);
    Log::Info("outputFilePath:{}", destination);
    const std::optional<std::string> bytes = Files::Read(source);
    if (!bytes) {
        Log::Error("Failure!! - cannot read: {}", source);
        return 0;
    }
    SaveFileInOBB(*bytes, destination);
    return bytes->size();
}

} // namespace

Task ExtractObbDatasets()
{
    Log::Info("obb sound copy start!!!!!!!!!!!!!!!!!!");
    std::size_t bytesThisFrame = 0;
    for (const std::string& name : ResidentSoundFiles()) {
        bytesThisFrame += CopyToDataFolder(name);
        if (bytesThisFrame >= BytesPerFrame) {
            co_await EndOfFrame();
            bytesThisFrame = 0;
        }
    }
    co_await EndOfFrame();
    Log::Info("obb sound copy end!!!!!!!!!!!!!!!!!!");
}

} // namespace VQX::GameManager
