#include "tools/models/Blender.h"
#include "engine/base/SharedWork.h"

#include <gtest/gtest.h>

#include <array>

namespace Blender {
namespace {

// A dress, whose cloth and outline hull are meshes large enough for Blender to share their normals out over its
// threads: on many threads, the hull's normals changed in their last bit from one build to the next.
constexpr std::string_view DressScript = CONTENT_SOURCES "/models/avatar/avatar.py";
constexpr std::string_view DressSettings = R"({"name": "MDL_DRESS_0001_00", "part": "dress uniform 0"})";

// Two builds side by side, as the packer makes models.
TEST(Blender, MakesTheSameBytesFromTheSameScriptEachTime)
{
    std::array<std::string, 2> models;
    Engine::ShareOut(models.size(),
                     [&models](size_t index) { models[index] = MakeModel(DressScript, std::string(DressSettings)); });
    ASSERT_FALSE(models[0].empty());
    EXPECT_TRUE(models[0] == models[1]) << "two builds of the dress differ";
}

} // namespace
} // namespace Blender
