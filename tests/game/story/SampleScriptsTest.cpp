/*
 * Reads every script in the content sources and checks it without playing it: each command and its
 * arguments, the labels it jumps to, the bundles it needs and whether its text fits the window.
 * The stage is opened once beforehand because the text is measured in its real message window.
 */
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/story/AdventureDefine.h"
#include "game/story/scene/AdventureMessageWindow.h"
#include "game/story/script/CommandTable.h"
#include "game/story/text/AdventureText.h"
#include "tests/support/game/StoryTest.h"

#include <filesystem>

namespace VQX::Adv {
namespace {

// Proof-reads every script of the sample.
class SampleScriptsTest : public Testing::StoryTest {
protected:
    // A plain jump and a choice name their label last. A condition such as JUMP_EQ,three,3,yes,no
    // ends with two, one for each outcome. The count keeps out commands like JUMP_MENU_OPEN_WAIT,
    // which begin alike but have no labels.
    static std::vector<std::string> LabelsOf(const CScriptData& line)
    {
        if (line.cmd == "JUMP" || line.cmd == "SEL_ELEMENT")
            return {line.args.back()};
        if (line.cmd.starts_with("JUMP_") && line.args.size() >= 3)
            return {line.args.end() - 2, line.args.end()};
        return {};
    }

    static bool FitsTheWindow(const std::string& message)
    {
        const Ref<AdventureText> text = Stage().mMsgWindow->Find<AdventureText>("MsgText");
        // Measures with a name of ten characters in place of the player's, since the placeholder
        // itself has a different width.
        text->SetBodyText(Strings::Replace(message, AdventureDefine::VALUE_USERNAME, "いちばんながいなまえ"));
        return text->preferredWidth() <= text->GetRect().width && text->preferredHeight() <= text->GetRect().height;
    }

    static void CheckLine(CScriptAnalizerData& script, const CScriptData& line)
    {
        // A failed ASSERT leaves this function, so the checks below read arguments only from a
        // line that the command table accepts.
        ASSERT_EQ(CommandTable::FindMistake(line), std::nullopt);
        for (const std::string& label : LabelsOf(line))
            EXPECT_TRUE(script.jump(label)) << label;
        if (line.cmd.starts_with("TXT_WAIT"))
            EXPECT_TRUE(FitsTheWindow(line.Argument(1))) << line.Argument(1);
        if (line.cmd.starts_with("EFFECT_SET"))
            EXPECT_TRUE(AssetBundleManager::ExistsAssetBundle(AdventureDefine::EffectBundle(line.Argument(1))));
    }
};

TEST_F(SampleScriptsTest, EveryLineIsSoundAndEveryBundleExists)
{
    RunToEnd("");
    int scriptCount = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CONTENT_SOURCES)) {
        if (entry.path().extension() != ".txt" || entry.path().parent_path().filename() != "scripts")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++scriptCount;

        CScriptAnalizerData script;
        script.CreateCommand(*Files::Read(entry.path().string()), entry.path().stem().string());
        for (const std::string& bundleName : script.ResourceList())
            EXPECT_TRUE(AssetBundleManager::ExistsAssetBundle(bundleName)) << bundleName;
        for (const CScriptData& line : script.Lines())
            CheckLine(script, line);
    }
    // Without this the test would pass when the folder holds no scripts at all.
    EXPECT_GT(scriptCount, 0);
}

} // namespace
} // namespace VQX::Adv
