/*
 * Feeds lists of renderers, given as triangle counts, to PartsHandedOver and compares the indexes
 * after which Submitted returns true. The helper walks each list in order, so a table of cases can
 * name the expected cuts, and the last checks pin the triangle count from which IsInParts holds.
 */
#include "engine/graphics/gl/PartsHandedOver.h"

#include <gmock/gmock.h>

#include <vector>

namespace Engine::Gl {
namespace {

// After which of the renderers, each of that many triangles, a list cut into that many parts hands one over.
std::vector<int> HandedOverAfter(const std::vector<int>& renderers, int partCount)
{
    int triangles = 0;
    for (const int each : renderers)
        triangles += each;
    PartsHandedOver parts(triangles, partCount);
    std::vector<int> after;
    for (int index = 0; index < static_cast<int>(renderers.size()); ++index) {
        if (parts.Submitted(renderers[static_cast<std::size_t>(index)]))
            after.push_back(index);
    }
    return after;
}

TEST(PartsHandedOverTest, ALongListHandsOverEachPartOnceItHoldsItsShareWhileEnoughAreLeftForAnother)
{
    struct Case {
        const char* what;
        std::vector<int> renderers;
        int parts;
        std::vector<int> after;
    };
    // In the first case 32000 triangles give each of 3 parts a share of about 10667, which three
    // renderers of 4000 pass at index 2 and the next three at index 5. The 8000 left are the third
    // part, which is not handed over.
    const std::vector<Case> cases = {
        {"three parts of renderers of 4000", std::vector<int>(8, 4000), 3, {2, 5}},
        {"the renderer that crosses a part's share ends it", {3000, 12000, 3000, 3000, 3000}, 2, {1}},
        {"the list's last renderer is left to its end", {10000, 10000, 10000}, 3, {0, 1}},
        {"too few left after the first part for a second", {20000, 4000}, 2, {}},
        {"a list too short for parts", std::vector<int>(19, 1000), 19, {}},
        {"a list drawn whole", std::vector<int>(8, 4000), 1, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(HandedOverAfter(each.renderers, each.parts), each.after);
    }
    EXPECT_TRUE(PartsHandedOver(PartsHandedOver::TrianglesOfALongList).IsInParts());
    EXPECT_FALSE(PartsHandedOver(PartsHandedOver::TrianglesOfALongList - 1).IsInParts());
    EXPECT_FALSE(PartsHandedOver(PartsHandedOver::TrianglesOfALongList, 1).IsInParts());
}

} // namespace
} // namespace Engine::Gl
