#pragma once

#include "game/Prelude.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace VQX::Adv {

// One line of a script, exactly as it is written.
struct CScriptData {
    // Empty when the line has no such argument.
    std::string Argument(std::size_t index) const { return index < args.size() ? args[index] : ""; }

    std::string cmd;
    std::vector<std::string> args;
    // In the script's text, from 1.
    int lineNumber = 0;
};

// A parsed script (docs/story-scripts.md): its lines and labels, what must be loaded before it runs, and how far it has
// got.
class CScriptAnalizerData {
public:
    void CreateCommand(std::string_view text, std::string titleName);
    // The number of each line that is no command or whose arguments do not fit, with what is wrong, in order.
    static std::vector<std::pair<int, std::string>> FindMistakes(std::string_view text);

    // The script's id.
    const std::string& TitleName() const { return m_titleName; }
    const std::vector<CScriptData>& Lines() const { return m_scriptList; }
    // Bundles, those of voice banks among them.
    const std::vector<std::string>& ResourceList() const { return m_resourceList; }
    // The banks in which the script's cues are looked for, in order.
    const std::vector<std::string>& SoundBankList() const { return m_soundBankList; }
    bool HasSoundBank(const std::string& bankName) const;
    void AddSoundBank(const std::string& bankName);

    void InitializeExecuteIndex() { m_nowExecuteIndex = 0; }
    bool IsEnd() const { return m_nowExecuteIndex >= m_scriptList.size(); }
    // Null at the end.
    const CScriptData* nowScriptData() const { return IsEnd() ? nullptr : &m_scriptList[m_nowExecuteIndex]; }
    void next() { ++m_nowExecuteIndex; }
    // Goes to the line of a label, whatever its case. False when there is none.
    bool jump(std::string_view labelName);

private:
    void analizeLabel();
    void CreateResourceList();
    void ListPictureOf(const CScriptData& line);
    void ListVoiceOf(const CScriptData& line);
    void ListBankOf(const CScriptData& line);
    void AddResource(const std::string& bundleName);
    bool IsPlaceholder(const std::string& charaID) const;

    std::string m_titleName;
    std::vector<CScriptData> m_scriptList;
    std::map<std::string, std::size_t> m_labelData;
    std::size_t m_nowExecuteIndex = 0;
    std::vector<std::string> m_resourceList;
    std::vector<std::string> m_soundBankList;
};

} // namespace VQX::Adv
