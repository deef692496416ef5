/*
 * Turns the launch options into a run that is ready to start, and then starts it. PrepareRun
 * applies the options and settles the content folder, so it has to come before CheckContent, which
 * reads the resources in that folder. UseCheckedContent hands these over before StartGame loads
 * the first scene. Problems travel as short texts without a full stop, which ReportLaunchProblem
 * sets into a sentence.
 */
#include "game/app/Launch.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Fault.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/CommandLine.h"
#include "engine/device/Desktop.h"
#include "engine/device/Folders.h"
#include "game/app/Hub.h"
#include "game/avatar/HighLightMaterialSet.h"
#include "game/core/Settings.h"
#include "game/menus/gacha/draw/GachaDrawRecording.h"
#include "game/menus/quests/QuestSettings.h"
#include "game/ui/menu/FirstScreen.h"

namespace VQX {
namespace {

constexpr std::string_view FirstScene = "Startup";
constexpr std::string_view DebugRootPrefix = "debug_";

std::string ResourcesPath(const std::string& folder)
{
    return fmt::format("{}/{}", folder, ContentFolder::ResourcesName);
}

// Looks only at whether the folder and its packed file exist; CheckContent finds out whether the
// file is whole.
std::optional<std::string> ContentProblem(const std::string& folder)
{
    if (!Files::FolderExists(folder))
        return fmt::format("the content folder {} does not exist", folder);
    if (!Files::Exists(ResourcesPath(folder)))
        return fmt::format("the folder {} holds no packed content: the packer writes it", folder);
    return std::nullopt;
}

// The folder's own "data" and "cache" could not be made in it: say which of it is in the way.
std::string DataFolderProblem(const std::string& folder)
{
    // Asked only after the folder was refused. The order tells the cases apart: a file of that
    // name, then a folder that exists but takes nothing, and what is left is one that could not be
    // made.
    if (Files::Exists(folder))
        return fmt::format("the data folder {} is a file", folder);
    if (Files::FolderExists(folder))
        return fmt::format("nothing can be written in the data folder {}", folder);
    return fmt::format("the data folder {} cannot be created", folder);
}

// The menu type, and the words of its start for the menus that take them.
std::optional<std::string> OverrideFirstMenu(const std::string& words)
{
    // Extra spaces do no harm: " GachaEffect  ten " gives "GachaEffect" and "ten", and the type
    // may be written in any letter case.
    std::vector<std::string> parts = Strings::Split(words, ' ', Strings::SplitMode::SkipEmpty);
    if (parts.empty())
        return "--menu names no menu type";
    const auto type = ParseEnum<MenuDefine::EMenuType>(parts[0], LetterCase::Ignored);
    if (!type)
        return fmt::format("there is no menu type \"{}\"", parts[0]);
    // From here on the parts are only the words after the type; with none left, the menu opens
    // without arguments.
    parts.erase(parts.begin());
    if (parts.empty()) {
        Menu::OverrideFirstScreen(*type);
        return std::nullopt;
    }
    // Each reader gets the type and the words, and the draw's is asked only when the quest list's
    // gives nothing. If both give nothing, the words are refused rather than dropped.
    std::optional<SceneArgs> arguments = Menu::QuestListArgumentsOf(*type, parts);
    if (!arguments)
        arguments = Menu::GachaDrawArgumentsOf(*type, parts);
    if (!arguments)
        return fmt::format("the menu \"{}\" does not open with \"{}\"", NameOf(*type), words);
    Menu::OverrideFirstScreen(*type, std::move(*arguments));
    return std::nullopt;
}

} // namespace

// settingsJson has no option here: a caller that fills in the options itself can set it.
void LaunchOptions::AddTo(CommandLine& commandLine)
{
    commandLine.Option("--data-dir", dataFolder, "Keep saves and caches under this folder");
    commandLine.Option("--settings", settingsFile, "A JSON file whose keys override those of config/default.json");
    commandLine.Option("--content", contentFolder, "Run on another packed folder");
    commandLine.Option(
        "--menu", firstMenu,
        "For developers: after the login, open this menu type in place of Home; a quest list takes "
        "its kind and list too (\"QuestStoryDetailSelect KND_0001 story\"), the event screen an event and "
        "a window over its page (\"QuestEvent EVT_0001 ranking-reward\"), the draw presentation a recorded draw "
        "(\"GachaEffect ten\")");
    commandLine.Flag("--log", log, "Write the log to the standard error stream");
#ifdef VANTRELL_DEV
    // Not in a release: the debug roots can force a login and switch the encryption off.
    commandLine.Option("--root", firstRoot, "For developers: start in this debug root, such as debug_SceneJump");
#endif
}

// Stops at the first problem, and what the earlier steps have set by then stays set.
std::optional<std::string> PrepareRun(const LaunchOptions& options)
{
    // Comes first, so that the steps below can already write to the log.
    if (options.log)
        Log::SetEnabled(true);
    HighLightMaterialSet::NameShader();

    if (!options.settingsFile.empty()) {
        if (std::optional<std::string> problem = OverrideSettingsFromFile(options.settingsFile))
            return problem;
    }
    // Applied after the file, so that its keys win where both name the same one.
    if (!options.settingsJson.empty()) {
        if (std::optional<std::string> problem = OverrideSettings(options.settingsJson))
            return problem;
    }

    if (!options.firstMenu.empty()) {
        if (std::optional<std::string> problem = OverrideFirstMenu(options.firstMenu))
            return problem;
    }

    if (!options.firstRoot.empty()) {
        // "debug_SceneJump" passes and "title" does not. The test stands in every build, though
        // only developer builds have the option.
        if (!options.firstRoot.starts_with(DebugRootPrefix))
            return fmt::format("\"{}\" is not a debug root: their tags begin with \"{}\"", options.firstRoot,
                               DebugRootPrefix);
        GameManager::SetFirstRootTag(options.firstRoot);
    }

    if (!options.contentFolder.empty())
        ContentFolder::Use(options.contentFolder);
    // The default folder is checked too, not only one that was chosen.
    if (std::optional<std::string> problem = ContentProblem(ContentFolder::Path()))
        return problem;

    // Comes last, so a run that was refused above does not get as far as the data folder.
    if (!options.dataFolder.empty() && !Folders::UseRoot(options.dataFolder))
        return DataFolderProblem(options.dataFolder);
    return std::nullopt;
}

CheckedContent CheckContent()
{
    CheckedContent content;
    try {
        // Opening can throw a ContentError, which leaves the resources null. Damage found by
        // reading leaves them set, so a caller has to look at the damage as well.
        content.resources = std::make_unique<BundleFile>(ResourcesPath(ContentFolder::Path()));
        content.damage = content.resources->FindDamage();
    } catch (const ContentError& damage) {
        content.damage = damage.what();
    }
    // Both ways of finding damage meet here and get the same opening words.
    if (content.damage)
        content.damage = fmt::format("the packed content is damaged, install it again: {}", *content.damage);
    return content;
}

void UseCheckedContent(CheckedContent content)
{
    // Damaged resources are not handed over; they close with the content when this returns.
    if (content.resources && !content.damage)
        AssetStore::UseBuiltIn(std::move(content.resources));
}

void ReportLaunchProblem(const std::string& problem)
{
    // The problem goes in mid-sentence: "the data folder /x is a file" becomes "The game cannot
    // start: the data folder /x is a file."
    Desktop::ShowProblem("Vantrell", fmt::format("The game cannot start: {}.", problem));
}

void StartGame()
{
    // Nothing is returned to the caller, so a missing scene is reported as a fault.
    if (!SceneLoader::Load(FirstScene, SceneLoader::Mode::Single))
        ReportFault(fmt::format("the content has no scene \"{}\"", FirstScene));
}

} // namespace VQX
