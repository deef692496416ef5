/*
 * Copies a fixed set of sound files from the streaming assets to the data folder, one file per
 * frame. A file that fails is logged and the rest still follow, so the end of the task does not
 * prove that every copy exists.
 */
#include "game/core/hub/ResidentSounds.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/core/define/Paths.h"

namespace VQX::GameManager {
namespace {

constexpr int TitleCallCount = 24;

std::vector<std::string> ResidentSoundFiles()
{
    std::vector<std::string> names = {"BGM_000.acb", "SE_CMN_SYSTEM.acb", "SE_CMN_UI.acb", "SE_TITLE.acb"};
    // Pads the number to four digits, from TITLE_CALL_OVRA_0000.acb to TITLE_CALL_OVRA_0023.acb.
    for (int call = 0; call < TitleCallCount; ++call)
        names.push_back(fmt::format("TITLE_CALL_OVRA_{:04}.acb", call));
    names.insert(names.end(), {"BGM_000.awb", "MirdalLocalPrj.acf", "MirdalPrj.acf"});
    return names;
}

void SaveFileInOBB(const std::string& bytes, const std::string& outputPath)
{
    // Each write waits for the disk, which a copy that is right already can spare it.
    const bool isUpToDate = Files::Exists(outputPath) && Files::Read(outputPath) == bytes;
    // The write runs only if the copy is missing or differs, so the success message also covers a
    // file left as it was.
    if (isUpToDate || Files::Write(outputPath, bytes))
        Log::Info("File successfully saved at: {}", outputPath);
    else
        Log::Error("Failure!! - File does not exist at: {}", outputPath);
}

void CopyToDataFolder(const std::string& name)
{
    const std::string source = ContentFolder::StreamingAssetsPath() + "/" + name;
    const std::string destination = GameDefine::PersistentDataPath() + "/" + name;
    Log::Info("uri:{}", source);
    Log::Info("outputFilePath:{}", destination);
    if (const std::optional<std::string> bytes = Files::Read(source))
        SaveFileInOBB(*bytes, destination);
    else
        Log::Error("Failure!! - cannot read: {}", source);
}

} // namespace

Task ExtractObbDatasets()
{
    Log::Info("obb sound copy start!!!!!!!!!!!!!!!!!!");
    for (const std::string& name : ResidentSoundFiles()) {
        CopyToDataFolder(name);
        // Lets a frame pass after each file, copied or not, so that the 31 files do not stall the
        // game in one go.
        co_await EndOfFrame();
    }
    Log::Info("obb sound copy end!!!!!!!!!!!!!!!!!!");
}

} // namespace VQX::GameManager
