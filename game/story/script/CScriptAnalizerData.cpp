/*
 * Turns the text of a story script into a list of command lines, and derives from it the jump
 * targets and the bundles and sound banks to load. CreateCommand works in a fixed order, since the
 * label index and the resource scan both read the list that the split has filled. After that,
 * running the script moves only the execute index, and banks can still be added. FindMistakes
 * splits a text in the same way but stores nothing, so a check sees the same lines as a run.
 */
#include "game/story/script/CScriptAnalizerData.h"

#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "game/core/run/HubValues.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/story/AdventureDefine.h"
#include "game/story/script/CommandTable.h"

#include <algorithm>

namespace VQX::Adv {
namespace {

// Among the arguments of TXT_WAIT.
constexpr std::size_t VoiceArgument = 3;
constexpr std::size_t BankArgument = 4;

// The first character decides: whitespace, *, ? or # makes the line a comment. An indented command
// is therefore ignored as well.
bool IsComment(std::string_view line)
{
    static const Regex Comment(R"(^[\s*?#])");
    return Comment.MatchAt(line).has_value();
}

// Needs a line that is not empty, which CommandLines sees to. "BG,12" gives the command "BG" with
// one argument, "12"; "BG" alone gives no arguments.
CScriptData SplitFields(std::string_view line, int lineNumber)
{
    const std::vector<std::string> fields = Strings::Split(line, ',');
    return {fields.front(), {fields.begin() + 1, fields.end()}, lineNumber};
}

// The lines that are commands, with their numbers.
std::vector<CScriptData> CommandLines(std::string_view text)
{
    std::vector<CScriptData> lines;
    int lineNumber = 0;
    for (const std::string& line : Strings::SplitLines(text)) {
        ++lineNumber;
        if (!line.empty() && !IsComment(line))
            lines.push_back(SplitFields(line, lineNumber));
    }
    return lines;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void CScriptAnalizerData::CreateCommand(std::string_view text, std::string titleName)
{
    Log::Info("{}", text);
    *this = {};
    // Set before the resource scan, which falls back on the title where a line names no bank.
    m_titleName = std::move(titleName);
    m_scriptList = CommandLines(text);
    analizeLabel();
    CreateResourceList();
}

// Arguments are converted on trial but no command runs, so this works without a stage or an
// interpreter.
std::vector<std::pair<int, std::string>> CScriptAnalizerData::FindMistakes(std::string_view text)
{
    std::vector<std::pair<int, std::string>> mistakes;
    for (const CScriptData& line : CommandLines(text)) {
        if (std::optional<std::string> mistake = CommandTable::FindMistake(line))
            mistakes.emplace_back(line.lineNumber, std::move(*mistake));
    }
    return mistakes;
}

bool CScriptAnalizerData::HasSoundBank(const std::string& bankName) const
{
    return Contains(m_soundBankList, bankName);
}

// A bank that is already listed keeps its place, which matters because the banks are searched in
// order.
void CScriptAnalizerData::AddSoundBank(const std::string& bankName)
{
    if (!HasSoundBank(bankName))
        m_soundBankList.push_back(bankName);
}

// Moves to the label's own line, not past it; the interpreter's next() does that after the jumping
// command. With the label at index 7, the line at 8 runs next. For an unknown label the index
// stays where it was.
bool CScriptAnalizerData::jump(std::string_view labelName)
{
    const auto label = m_labelData.find(Strings::ToUpper(labelName));
    if (label == m_labelData.end())
        return false;
    m_nowExecuteIndex = label->second;
    return true;
}

void CScriptAnalizerData::analizeLabel()
{
    for (std::size_t index = 0; index < m_scriptList.size(); ++index) {
        const CScriptData& line = m_scriptList[index];
        // Matches each command that begins with LABEL, in any case. When two labels have the same
        // name, the later line wins.
        if (Strings::ToUpper(line.cmd).starts_with("LABEL") && !line.args.empty())
            m_labelData[Strings::ToUpper(line.args.front())] = index;
    }
}

// Unlike the interpreter, this scan knows commands in upper case only.
void CScriptAnalizerData::CreateResourceList()
{
    for (const CScriptData& line : m_scriptList) {
        if (line.cmd == "TXT_WAIT")
            ListVoiceOf(line);
        else if (line.cmd == "LOAD_BANK")
            ListBankOf(line);
        else
            ListPictureOf(line);
    }
    for (const std::string& bundleName : m_resourceList)
        Log::Info("res:{}", bundleName);
    for (const std::string& bankName : m_soundBankList)
        Log::Info("bank:{}", bankName);
}

void CScriptAnalizerData::ListPictureOf(const CScriptData& line)
{
    // IMAGE_SET has its id in the second argument, the other picture commands in the first.
    // Without an id there is nothing to load.
    const std::string id = line.Argument(line.cmd == "IMAGE_SET" ? 1 : 0);
    if (id.empty())
        return;

    if (line.cmd == "IMAGE_SET")
        AddResource(AdventureDefine::ImageBundle(id));
    else if (line.cmd == "BG" || line.cmd == "BG_CROSSFADE")
        AddResource(AdventureDefine::BackgroundBundle(id));
    else if ((line.cmd == "BUC_IN" || line.cmd == "BUC_AUTO_INOUT" || line.cmd == "BUC_IN_COLOR") && !IsPlaceholder(id))
        AddResource(AdventureDefine::PortraitBundle(id));
}

// A voice without a bank is looked for in the one that is named like the script.
void CScriptAnalizerData::ListVoiceOf(const CScriptData& line)
{
    if (line.Argument(VoiceArgument).empty())
        return;

    const std::string bankName = line.Argument(BankArgument);
    const std::string bundleName = SoundDefine::CreateBundleName(bankName.empty() ? m_titleName : bankName);
    if (!bankName.empty())
        Log::Info("TextBank:{}", bundleName);
    // Only bundles that exist are listed, so a voice whose bundle is missing does not get into the
    // list of what must be loaded.
    if (AssetBundleManager::ExistsAssetBundle(bundleName))
        AddResource(bundleName);
}

void CScriptAnalizerData::ListBankOf(const CScriptData& line)
{
    // While ADVNoLoadBank is set, the script's own banks are not listed. The name goes in as it is
    // written, not as a bundle name.
    if (!GameManager::GetHubValues().ADVNoLoadBank)
        AddSoundBank(line.Argument(0).empty() ? m_titleName : line.Argument(0));
}

void CScriptAnalizerData::AddResource(const std::string& bundleName)
{
    if (!Contains(m_resourceList, bundleName))
        m_resourceList.push_back(bundleName);
}

// Whom a placeholder stands for is known only when it is shown; the portrait then loads its own bundle.
bool CScriptAnalizerData::IsPlaceholder(const std::string& charaID) const
{
    // Searches the whole script, so a replacement further down counts too. The command's case is
    // ignored here, but the id must match exactly.
    return std::ranges::any_of(m_scriptList, [&](const CScriptData& line) {
        return Strings::EqualsIgnoreCase(line.cmd, "REPLACE_CHARA_TAG") && line.Argument(0) == charaID;
    });
}

} // namespace VQX::Adv
