#include "engine/assets/ContentFolder.h"

#include "engine/base/PerRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine::Testing {
namespace {

// A folder chosen for every run is where each run starts, where one chosen for a run ends with it.
TEST(ContentFolderTest, AFolderChosenForEveryRunOutlivesTheRun)
{
    const std::string own = ContentFolder::Path();
    const std::string other = (std::filesystem::temp_directory_path() / "other-content").string();
    ContentFolder::Use(other);
    RunState::Clear();
    EXPECT_EQ(ContentFolder::Path(), own);

    ContentFolder::UseInEveryRun(other);
    EXPECT_EQ(ContentFolder::Path(), other);
    RunState::Clear();
    EXPECT_EQ(ContentFolder::Path(), other);

    ContentFolder::UseInEveryRun("");
    EXPECT_EQ(ContentFolder::Path(), own);
    RunState::Clear();
    EXPECT_EQ(ContentFolder::Path(), own);
}

} // namespace
} // namespace Engine::Testing
