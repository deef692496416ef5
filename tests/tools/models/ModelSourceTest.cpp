/*
 * Packs a model whose source is a Blender script, and checks when that script runs and what is
 * reported when its model can't be used. The fixture writes the sources, a test packs them, and
 * the script leaves one line for each run in a file that the test counts. A source changed between
 * two packs then tells a model kept from the last pack from one made again.
 */
#include "engine/assets/Bundle.h"
#include "tests/tools/packer/PackerFixture.h"

namespace Packer {
namespace {

using testing::HasSubstr;

// A model of one cube, which also counts how often Blender has run it.
constexpr std::string_view CubeScript = R"(import os, sys
import bpy
out = sys.argv[sys.argv.index("--") + 1]
with open(os.path.join(os.path.dirname(__file__), "_runs.txt"), "a") as runs:
    runs.write("run\n")
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.mesh.primitive_cube_add()
bpy.ops.export_scene.gltf(filepath=out, export_format="GLB")
)";

class ModelSource : public PackerFixture {
protected:
    ModelSource()
    {
        Write("models/_blender/shared.py", "# the scripts' shared code\n");
        Write("models/cube/models.xml", R"(<model name="MDL_CUBE" script="cube.py" bundle="model/mdl_cube"/>)");
        Write("models/cube/cube.py", CubeScript);
    }

    // Counts newlines, one for each run; a file that can't be read means that the script has not
    // run, and gives 0.
    int Runs() const
    {
        const auto runs = Engine::Files::Read(options.source + "/models/cube/_runs.txt");
        return runs ? static_cast<int>(std::ranges::count(*runs, '\n')) : 0;
    }
};

TEST_F(ModelSource, MakesTheModelOnceUntilItsScriptOrItsSharedCodeChanges)
{
    PackCleanly();
    ASSERT_EQ(Runs(), 1);
    EXPECT_THAT(OpenBundle("model/mdl_cube")->AssetNames(), testing::Contains("MDL_CUBE"));

    // The run count lies beside the script, so this pack also shows that the new file there does
    // not make the model stale.
    PackCleanly();
    EXPECT_EQ(Runs(), 1);

    Write("models/_blender/shared.py", "# changed\n");
    PackCleanly();
    EXPECT_EQ(Runs(), 2);
}

TEST_F(ModelSource, AFailedScriptStopsThePackingNamingItsFileAndMessage)
{
    Write("models/cube/cube.py", "raise ValueError('the hair has no colour')\n");
    const PackResult result = Pack(options);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_THAT(result.errors[0], HasSubstr("cube.py"));
    EXPECT_THAT(result.errors[0], HasSubstr("ValueError: the hair has no colour"));
    EXPECT_EQ(result.filesWritten, 0);
}

TEST_F(ModelSource, RefusesAClipThatTheModelLacksOrThatIsNotPackedToLoop)
{
    // Here the loop names a clip that no clips attribute packs; the second case packs it, but the
    // cube has no animation.
    Write("models/cube/models.xml", R"(<model name="MDL_CUBE" script="cube.py" loop="idle" bundle="model/mdl_cube"/>)");
    EXPECT_THAT(Pack(options).errors, testing::ElementsAre(HasSubstr("models.xml:1: the clip \"idle\" to loop")));

    Write("models/cube/models.xml",
          R"(<model name="MDL_CUBE" script="cube.py" clips="idle" bundle="model/mdl_cube"/>)");
    EXPECT_THAT(Pack(options).errors, testing::ElementsAre(HasSubstr("models.xml:1: the model that the script made has "
                                                                     "no clip \"idle\"")));
}

} // namespace
} // namespace Packer
