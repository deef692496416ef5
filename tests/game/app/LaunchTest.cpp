#include "game/app/Launch.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/device/Desktop.h"
#include "engine/device/Folders.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX {
namespace {

using testing::HasSubstr;
using LaunchTest = Engine::Testing::EngineTest;

// Each refusal names what is wrong with the folder it was given.
TEST_F(LaunchTest, AFolderThatCannotServeIsNamedForWhatIsWrongWithIt)
{
    const std::string content = ContentFolder::Path();
    const std::string place = Folders::Cache();
    const std::string file = place + "/a-file";
    ASSERT_TRUE(Files::Write(file, "x"));
    const std::pair<LaunchOptions, const char*> cases[] = {
        {{.contentFolder = place + "/nowhere"}, "does not exist"},
        {{.contentFolder = place}, "holds no packed content"},
        {{.dataFolder = file, .contentFolder = content}, "is a file"},
        {{.dataFolder = file + "/below", .contentFolder = content}, "cannot be created"},
        // A folder of the system's that nobody can write in, not even its owner.
        {{.dataFolder = "/proc", .contentFolder = content}, "nothing can be written in the data folder /proc"},
    };
    for (const auto& [options, problem] : cases)
        EXPECT_THAT(PrepareRun(options).value_or(""), HasSubstr(problem)) << problem;
}

// The built-in resources alone, in a folder of their own, whole or damaged.
TEST_F(LaunchTest, DamagedBuiltInResourcesAreRefused)
{
    const std::string packed = ContentFolder::Path();
    const std::string bytes = Files::Read(packed + "/" + std::string(ContentFolder::ResourcesName)).value();
    std::string flipped = bytes;
    flipped[flipped.size() / 3] ^= 0x5a;

    const std::pair<std::string, bool> copies[] = {
        {bytes, true}, {bytes.substr(0, bytes.size() / 2), false}, {flipped, false}};
    for (const auto& [copy, isWhole] : copies) {
        const std::string folder = Folders::Cache() + "/content";
        ASSERT_TRUE(Files::Write(folder + "/" + std::string(ContentFolder::ResourcesName), copy));
        ASSERT_EQ(PrepareRun({.contentFolder = folder}), std::nullopt);
        const std::optional<std::string> refusal = CheckContent().damage;
        if (isWhole)
            EXPECT_EQ(refusal, std::nullopt);
        else
            EXPECT_THAT(refusal.value_or(""), HasSubstr("the packed content is damaged"));
    }
    ContentFolder::Use(packed);
}

// The program reads them through while the window opens; the run then serves its assets from that very file.
TEST_F(LaunchTest, TheCheckedResourcesServeTheRun)
{
    CheckedContent content = CheckContent();
    ASSERT_EQ(content.damage, std::nullopt);
    const BundleFile* checked = content.resources.get();
    UseCheckedContent(std::move(content));
    ASSERT_EQ(AssetStore::BuiltIn().size(), 1u);
    EXPECT_EQ(&AssetStore::BuiltIn().front()->File(), checked);
    EXPECT_TRUE(Resources::Load<TextAsset>("System/LocalUserData"));
}

TEST_F(LaunchTest, AProblemIsToldInAWindowToo)
{
    ReportLaunchProblem("the data folder /x is a file");
    EXPECT_THAT(Desktop::ToldProblems(), testing::ElementsAre(HasSubstr("the data folder /x is a file")));
}

} // namespace
} // namespace VQX
