/*
 * Writes small sets of sources, packs them, and checks the result by loading it through the engine
 * or by reading the error list. Probe and Shelf are there for XML to fill: numbers, enums,
 * colours, nested rows, references and assets. What they hold after a load shows how templates,
 * parameters, paths and placements were resolved. Other tests look at the packed files themselves:
 * the manifest, damage, and what a repeated pack writes.
 */
#include "tests/tools/packer/PackerFixture.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Gzip.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "game/core/util/Scrambler.h"
#include "game/resources/bundles/OstrelEncAsset.h"
#include "game/resources/bundles/WrappedBundles.h"

namespace Packer {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Side { Left, TopRight };
// Content writes these names in small letters with hyphens, as top-right for TopRight, while the
// error for a wrong value lists them as they stand here.
ENUM_NAMES(Side, Left, TopRight)

struct Row {
    int id = 0;
    std::vector<std::string> words;

    void ListFields(Fields& fields) { FIELDS(fields, id, words); }
};

class Probe : public Component {
public:
    void ListFields(Fields& fields) override { FIELDS(fields, text, count, side, tint, first, rows, target, note); }
    // Notes whether the target was already joined at this moment, so that a test can tell that
    // references are resolved before OnCreate.
    void OnCreate() override { sawTargetWhenCreated = static_cast<bool>(target); }

    std::string text;
    int count = 0;
    Side side = Side::Left;
    Color tint;
    Row first;
    std::vector<Row> rows;
    Ref<Probe> target;
    Asset<TextAsset> note;
    bool sawTargetWhenCreated = false;
};
ENGINE_COMPONENT(Probe, "Test.Probe");

struct Shelf : Resource {
    std::vector<Row> rows;
    std::vector<Asset<TextAsset>> notes;
    Asset<Resource> other;

    void ListFields(Fields& fields) { FIELDS(fields, rows, notes, other); }
};
ENGINE_DATA_ASSET(Shelf, "Shelf");

class PackerTest : public PackerFixture {
protected:
    static Ref<GameObject> Find(std::string_view path) { return Scenes::FindObject(path); }
    static Ref<Probe> ProbeAt(std::string_view path) { return Find(path)->GetComponent<Probe>(); }
    static Rect WorldRect(std::string_view path)
    {
        const auto corners = Find(path)->GetComponent<RectTransform>()->WorldCorners();
        return Rect::FromCorners(corners[0], corners[2]);
    }
};

// Derived takes its words through two templates that do not declare them: the parameter and the
// slot come from base, and the scene's value wins over the one that middle passes. Holder merely
// contains an object made from middle, so its own child stays at Holder/Child and does not go into
// Inner's slot.
TEST_F(PackerTest, ATemplateInheritsTheParametersAndSlotOfItsBaseButNotOfItsChildren)
{
    Write("all.xml", R"(<content>
      <template name="base">
        <param words="none"/>
        <Probe name="Base" text="$words"><object name="body" slot="true"/></Probe>
      </template>
      <template name="middle"><use template="base" words="middle"/></template>
      <template name="derived"><use template="middle"/></template>
      <template name="holder"><object name="Holder"><use template="middle" name="Inner"/></object></template>
      <scene name="S">
        <use template="derived" name="Derived" words="given"><object name="Child"/></use>
        <use template="holder"><object name="Child"/></use>
      </scene>
    </content>)");
    PackCleanly();
    ASSERT_TRUE(SceneLoader::Load("S", SceneLoader::Mode::Additive));

    EXPECT_EQ(ProbeAt("Derived")->text, "given");
    EXPECT_EQ(ProbeAt("Holder/Inner")->text, "middle");
    EXPECT_TRUE(Find("Derived/body/Child"));
    EXPECT_TRUE(Find("Holder/Child"));
}

TEST_F(PackerTest, TemplatesTakeParametersOverridesAndChildren)
{
    Write("theme.xml", R"(<content>
      <constants gold="#ff8000" step="3"/>
      <template name="frame">
        <param title="none" extra=""/>
        <Probe name="Frame" count="1">
          <Probe name="body/head/Title" tint="$gold">$title costs $1</Probe>
          <object name="Extra" if="$extra"/>
          <object name="body/Unwanted"/>
          <object name="body" slot="true"/>
        </Probe>
      </template>
    </content>)");
    // The repeat starts at 1 and runs twice, so i is 1 and 2: Cell_01 gets (1 + 1) * 3 = 6 and
    // Cell_02 gets (2 + 1) * 3 = 9. Both go into the slot, body. For at and remove, Title and
    // Unwanted are enough to find body/head/Title and body/Unwanted.
    Write("scene.xml", R"(<scene name="S">
      <use template="frame" name="Root" title="Tea" count="2" first.id="7" side="top-right" target="Cell_02">
        <at path="Title" count="5"/>
        <remove path="Unwanted"/>
        <rows id="1" words="a, b"/>
        <rows id="2"><words>c, d</words></rows>
        <repeat count="2" from="1"><Probe name="Cell_${i:00}" count="${(i + 1) * step}" target="/Root"/></repeat>
      </use>
    </scene>)");
    PackCleanly();
    ASSERT_TRUE(SceneLoader::Load("S", SceneLoader::Mode::Additive));

    const Ref<Probe> title = ProbeAt("Root/body/head/Title");
    // The $1 names no parameter and stays as text.
    EXPECT_EQ(title->text, "Tea costs $1");
    EXPECT_EQ(title->count, 5);
    EXPECT_EQ(title->tint, Color::FromBytes(255, 128, 0));
    EXPECT_FALSE(Find("Root/Extra"));
    EXPECT_FALSE(Find("Root/body/Unwanted"));

    const Ref<Probe> frame = ProbeAt("Root");
    EXPECT_EQ(frame->count, 2);
    EXPECT_EQ(frame->first.id, 7);
    EXPECT_EQ(frame->side, Side::TopRight);
    ASSERT_EQ(frame->rows.size(), 2u);
    // An attribute is split at its commas, so it gives two words; an element is one word and keeps
    // its comma.
    EXPECT_THAT(frame->rows[0].words, ElementsAre("a", "b"));
    EXPECT_THAT(frame->rows[1].words, ElementsAre("c, d"));
    // Root and Cell_02 point to each other and Cell_02 lies below Root, so the references must be
    // joined after both exist and before OnCreate runs.
    EXPECT_TRUE(frame->sawTargetWhenCreated);
    EXPECT_EQ(frame->target, ProbeAt("Root/body/Cell_02"));
    EXPECT_EQ(frame->target->count, 9);
    EXPECT_EQ(frame->target->target, frame);
}

// The scene's object names no component: its first.id goes to the Probe that the template put at
// the same path, whose count keeps the template's 3.
TEST_F(PackerTest, AnObjectWhosePathIsThereAlreadyAddsToIt)
{
    Write("all.xml", R"(<content>
      <template name="screen"><object name="Screen"><Probe name="anchor/anim" count="3"/></object></template>
      <scene name="S">
        <use template="screen"><object name="anchor/anim" first.id="4"><object name="Child"/></object></use>
      </scene>
    </content>)");
    PackCleanly();
    ASSERT_TRUE(SceneLoader::Load("S", SceneLoader::Mode::Additive));

    EXPECT_EQ(Find("Screen/anchor")->ChildCount(), 1);
    EXPECT_TRUE(Find("Screen/anchor/anim/Child"));
    EXPECT_EQ(ProbeAt("Screen/anchor/anim")->count, 3);
    EXPECT_EQ(ProbeAt("Screen/anchor/anim")->first.id, 4);
}

TEST_F(PackerTest, ShortPlacementsGiveTheRectanglesTheyDescribe)
{
    Write("scene.xml", R"(<scene name="S">
      <object name="P" size="200 100" pivot="0 0">
        <object name="Fill"/>
        <object name="Inset" inset="10 20 30 40"/>
        <object name="Corner" anchor="top-right" pos="-5 -5" size="20"/>
        <object name="Bar" anchor="stretch-bottom" size="0 16" inset="8" pos="0 4"/>
        <object name="Solid" space="3d" pos="1 2 3"/>
      </object>
    </scene>)");
    PackCleanly();
    SceneLoader::Load("S", SceneLoader::Mode::Additive);

    EXPECT_EQ(WorldRect("P/Fill"), (Rect{0, 0, 200, 100}));
    // Inset goes left, top, right, bottom: x is 10, y is the 40 from the bottom, the width is 200
    // - 10 - 30 = 160 and the height 100 - 20 - 40 = 40.
    EXPECT_EQ(WorldRect("P/Inset"), (Rect{10, 40, 160, 40}));
    // The object's own top right corner sits at the anchor plus pos, 195, 95; taking off its size
    // of 20 gives 175, 75.
    EXPECT_EQ(WorldRect("P/Corner"), (Rect{175, 75, 20, 20}));
    // The inset works along the stretched direction alone: 200 - 8 - 8 = 184 wide, while the
    // height of 16 and the 4 from the bottom come from size and pos.
    EXPECT_EQ(WorldRect("P/Bar"), (Rect{8, 4, 184, 16}));
    EXPECT_FALSE(Find("P/Solid")->GetComponent<RectTransform>());
}

TEST_F(PackerTest, MistakesAreRefusedWithFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"(<object name="a" with="Prob"/>)", "unknown component \"Prob\""},
        {R"(<Probe name="a" cont="1"/>)", "no field \"cont\""},
        {R"(<Probe name="a" count="many"/>)", "\"many\" is not a whole number"},
        {R"(<Probe name="a" side="up"/>)", "one of Left, TopRight"},
        {R"(<Probe name="a" note="nowhere"/>)", "unknown asset \"nowhere\""},
        {R"(<Probe name="a" note="picture"/>)", "does not fit"},
        {R"(<Probe name="a" note="twice"/>)", "could be \"one:twice\" or \"two:twice\""},
        {R"(<Probe name="a" note="secret"/>)", "wrapped bundle \"episode/secret\""},
        {R"(<Probe name="a" target="b"/>)", "no object has the path \"b\""},
        {R"(<Probe name="a" target="b"><object name="b"/></Probe>)", "has no component that fits"},
        {R"(<use template="nothing"/>)", "unknown template \"nothing\""},
        {R"(<object name="$who"/>)", "unknown constant or parameter \"$who\""},
        {R"(<object name="a" anchor="middle"/>)", "unknown anchor \"middle\""},
        {R"(<Image name="a" with="RawImage"/>)", "\"RawImage\" is a second graphic beside \"Image\""},
        {R"(<object name="a"></objekt>)", "bad XML"},
        {R"(<repeat count="2e9"><object name="a"/></repeat>)", "<repeat count> must be a whole number"},
        {R"(<repeat count="-5"><object name="a"/></repeat>)", "<repeat count> must be a whole number"},
        {R"(<repeat count="1.5"><object name="a"/></repeat>)", "<repeat count> must be a whole number"},
    };
    Write("picture.svg", R"(<svg width="2" height="2"/>)");
    Write("files.xml", R"(<content>
      <file name="twice" bundle="one, two"/>
      <file name="secret" bundle="episode/secret"/>
    </content>)");
    for (const auto& [line, message] : cases) {
        Write("broken.xml", "<scene name=\"S\" bundle=\"s\">\n\n" + line + "\n</scene>");
        EXPECT_THAT(Pack(options).errors, ElementsAre(AllOf(HasSubstr("broken.xml:3: "), HasSubstr(message)))) << line;
    }
    // None of the failed packs may have made the output folder, let alone a file in it.
    EXPECT_FALSE(Files::FolderExists(options.out));
}

TEST_F(PackerTest, StoryScriptsAreCheckedLineByLine)
{
    Write("story/folder.xml", R"(<folder bundle="adventure/script/ss_{name}"/>)");
    Write("story/GOOD.txt", "# a comment\n\nTIME_WAIT,2.2\n");
    PackCleanly();

    const std::pair<std::string, std::string> cases[] = {
        {"TIME_WIAT,2.2", "存在しない命令です:TIME_WIAT"},
        {"TIME_WAIT", "Too few arguments: TIME_WAIT"},
        {"TIME_WAIT,soon", "An argument does not convert: TIME_WAIT,soon"},
    };
    for (const auto& [line, message] : cases) {
        Write("story/BAD.txt", "# a comment\n\n" + line + "\nTIME_WAIT,1\n");
        EXPECT_THAT(Pack(options).errors, ElementsAre(AllOf(HasSubstr("BAD.txt:3: "), HasSubstr(message)))) << line;
    }
}

TEST_F(PackerTest, AMistakeInATemplateNamesItsLineAndTheScene)
{
    Write("template.xml", "<template name=\"t\"><Probe name=\"a\"\n  count=\"1\"\n  colour=\"red\"/></template>");
    Write("scene.xml", R"(<scene name="S"><use template="t"/></scene>)");
    EXPECT_THAT(Pack(options).errors, ElementsAre(AllOf(HasSubstr("template.xml:3: "), HasSubstr("scene.xml:1"))));
}

TEST_F(PackerTest, AssetsMayNotUseEachOtherInACircle)
{
    Write("a.xml", R"(<Shelf name="a" other="b"/>)");
    Write("b.xml", R"(<Shelf name="b" other="a"/>)");
    // One error stands for the whole circle, not one for each asset in it.
    EXPECT_THAT(Pack(options).errors, ElementsAre(HasSubstr("b.xml:1: \"b\" would use itself")));
}

TEST_F(PackerTest, RowsFromManyFilesAreMerged)
{
    // Rows and texts are added here to a table and a shelf that another file declares, later by
    // name, so the files need no order.
    Write("a/rows.xml", R"(<content>
      <texts of="BANK"><text id="A">"one"\ntwo</text></texts>
      <rows of="shelf" list="rows"><row id="2"/></rows>
      <file name="note" listed="shelf.notes">hello</file>
      <scene name="Menu" bundle="menu" rootTag="menu" debug_prio="3"/>
      <scene name="Boot"/>
    </content>)");
    Write("b/tables.xml", R"(<content>
      <table name="BANK" key="id"/>
      <table name="master" builtin="System"/>
      <Shelf name="shelf"><rows id="1"/></Shelf>
      <texts of="BANK"><text id="B"/></texts>
    </content>)");
    // The folder's JSON files become lists in the table master, named by the part before the first
    // dot, so item.json and item.more.json both feed item.
    Write("c/folder.xml", R"(<folder table="master"/>)");
    Write("c/item.json", R"([{"id":1}])");
    Write("c/item.more.json", R"( [{"id":2}] )");
    PackCleanly();

    // The backslash and n in the source became a real line break, which JSON writes as the same
    // two characters; left alone, the backslash would be doubled. B has no text and gets an empty
    // string.
    EXPECT_EQ(Resources::Load<TextAsset>("BANK")->Text(), R"([{"id":"A","text":"\"one\"\ntwo"},{"id":"B","text":""}])");
    EXPECT_EQ(Resources::Load<TextAsset>("System/master")->Text(), R"({"item":[{"id":1},{"id":2}]})");
    EXPECT_EQ(Resources::Load<TextAsset>("scenes.json")->Text(),
              R"({"assetBundleScenes":[{"rootTag":"menu","debug_prio":3,"bundleName":"menu","sceneName":"Menu"}],)"
              R"("buildInScenes":[{"filePath":"Scenes/Boot.xml"}]})");
    const Asset<Shelf> shelf = Resources::Load<Shelf>("shelf");
    ASSERT_EQ(shelf->rows.size(), 2u);
    EXPECT_EQ(shelf->rows[1].id, 2);
    EXPECT_EQ(shelf->notes.at(0)->Name(), "note");

    Write("d.xml", R"(<texts of="BANK"><text id="A"/></texts>)");
    // An id given twice is an error, which also names the place that had it first.
    EXPECT_THAT(Pack(options).errors, ElementsAre(AllOf(HasSubstr("d.xml:1: "), HasSubstr("a/rows.xml:2"))));
}

// A resource set that lists a sound bank carries its cue table, which its loader registers.
TEST_F(PackerTest, AListedSoundBankJoinsTheListWithItsCueTable)
{
    Write("sound/_library.xml", R"(<library><instrument name="bell" model="pluck"/></library>)");
    // The instrument's name in the library serves as an element in the cue. The bank does not take
    // the bundle of the content around it but lands in sound/se_test.
    Write("menu.xml", R"(<content bundle="menu">
      <Shelf name="shelf"/>
      <soundbank name="SE_TEST" listed="shelf.notes"><cue name="SE_TEST_0001"><bell>c5!</bell></cue></soundbank>
    </content>)");
    PackCleanly();

    const auto bankBundle = OpenBundle("sound/se_test"); // the set's bundle depends on it
    const Asset<Shelf> shelf = OpenBundle("menu")->Load<Shelf>("shelf");
    ASSERT_TRUE(shelf);
    const auto& notes = shelf->notes;
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->Name(), "SE_TEST.acb");
}

TEST_F(PackerTest, OneSvgFileHoldsManyPictures)
{
    Write("icons.svg", R"(<svg data-bundle="icons/{name}">
      <defs><rect id="box" width="8" height="4" fill="#f00"/></defs>
      <svg id="Plain" width="8" height="4"><use href="#box"/></svg>
      <svg id="Sharp" width="8" height="4" data-scale="2" data-border="1 2"><use href="#box"/></svg>
    </svg>)");
    PackCleanly();

    EXPECT_EQ(OpenBundle("icons/plain")->Load<Texture>("Plain")->Width(), 8);
    const Asset<Sprite> sharp = OpenBundle("icons/sharp")->Load<Sprite>("Sharp");
    // A scale of 2 doubles the pixels, 8 to 16, but the sprite keeps its size of 8 by 4.
    EXPECT_EQ(sharp->GetTexture()->Width(), 16);
    EXPECT_EQ(sharp->Size(), Vector2(8, 4));
}

TEST_F(PackerTest, TheManifestDescribesDependenciesVariantsAndWrappedBundles)
{
    Write("all.xml", R"(<content>
      <file name="shared" bundle="common.high, common.low">text</file>
      <Shelf name="shelf" bundle="menu/shelf" notes="shared"/>
      <file name="script" bundle="episode/one">secret</file>
    </content>)");
    PackCleanly();

    const BundleFile manifestFile(BundlePath("linuxex"));
    const Markup manifest = Markup::Parse(manifestFile.Read(*manifestFile.Find("AssetBundleManifest_Linux").at(0)), "");
    EXPECT_EQ(manifest.Get("variants"), "common.high,common.low");
    ASSERT_EQ(manifest.children.size(), 4u);
    // Size and CRC are those of the stored file as a whole, for the wrapped bundle too.
    for (const Markup& info : manifest.children) {
        const std::string bytes = Files::Read(BundlePath(info.Get("assetBundleName"))).value();
        EXPECT_EQ(info.Get("crc"), std::to_string(Gzip::Crc32(bytes)));
        EXPECT_EQ(info.Get("fileBytes"), std::to_string(bytes.size()));
    }
    // The shared file is in both variants, yet the shelf lists just the first of them.
    EXPECT_EQ(manifest.children.back().Get("dependencies"), "common.high");

    // Either variant serves as the dependency.
    OpenBundle("common.low");
    EXPECT_EQ(OpenBundle("menu/shelf")->Load<Shelf>("shelf")->notes.at(0)->Text(), "text");

    // The wrapped bundle is stored under a scrambled name and holds an asset named with an
    // underscore for the slash. Its bin is a whole bundle, which opens once XOrEncrypt has changed
    // it in place with the key.
    const auto container =
        OpenBundle(VQX::WrappedBundles::ScrambledName("episode/one"))->Load<VQX::OstrelEncAsset>("episode_one");
    VQX::Util::XOrEncrypt(container->key, container->bin);
    EXPECT_EQ(Bundle::Open(container->bin, "inner")->Load<TextAsset>("script")->Text(), "secret");

    Write("variant.xml", R"(<file name="x" bundle="episode/two.high"/>)");
    EXPECT_THAT(Pack(options).errors, ElementsAre(HasSubstr("variant.xml:1: the wrapped bundle")));
}

TEST_F(PackerTest, OnlyWhatChangedIsWrittenAgain)
{
    Write("a.xml", R"(<file name="a" bundle="first/a">1</file>)");
    Write("b.xml", R"(<file name="b" bundle="second">1</file>)");
    EXPECT_EQ(PackCleanly(), 4);
    EXPECT_EQ(PackCleanly(), 0);

    Write("b.xml", R"(<file name="b" bundle="second">2</file>)");
    EXPECT_EQ(PackCleanly(), 2) << "the bundle and the manifest";

    // The bundle is deleted while its source stays the same: the next pack has to notice the
    // missing file and make the same bytes again.
    const std::optional<std::string> before = Files::Read(BundlePath("second"));
    Files::Remove(BundlePath("second"));
    // The path first was a folder that held a, and now has to be a file, so the old bundle and its
    // folder must go before the new one can take their place.
    Write("a.xml", R"(<file name="a" bundle="first">1</file>)");
    PackCleanly();
    EXPECT_EQ(Files::Read(BundlePath("second")), before);
    EXPECT_TRUE(Files::Exists(BundlePath("first")));
}

TEST_F(PackerTest, ADamagedBundleIsFoundOutWhole)
{
    // Makes 2000 different numbers, beginning 0, 7919, 5831, because repeated text would compress
    // to very little. The largest product, 1999 * 7919, is below 16 million and fits an int.
    std::string text;
    for (int line = 0; line < 2000; ++line)
        text += std::to_string(line * 7919 % 10007) + " ";
    Write("a.xml", "<file name=\"long\" bundle=\"long\">" + text + "</file>");
    PackCleanly();
    const std::string path = BundlePath("long");
    const std::string bytes = Files::Read(path).value();
    EXPECT_EQ(BundleFile::FindDamage(path), std::nullopt);

    // The other damaged file is half as long; this one keeps its length and differs in one byte,
    // so a check of the size alone would miss it.
    std::string flipped = bytes;
    flipped[flipped.size() / 3] ^= 0x5a;
    for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), flipped}) {
        ASSERT_TRUE(Files::Write(path, damaged));
        EXPECT_THAT(BundleFile::FindDamage(path).value_or(""), HasSubstr(path));
    }
}

TEST_F(PackerTest, BuiltInAndTestContentNeedNoBundlesAndStayApart)
{
    options.testSource = options.source + "/_tests";
    options.testOut = root + "/packed-tests";
    Write("a.xml", R"(<content>
      <file name="note" bundle="notes">text</file>
      <Shelf name="shelf" bundle="shelves" notes="note"/>
      <template name="Icons/icon" asset="true"><Probe name="x" note="note" target="."/></template>
    </content>)");
    Write("_tests/a.xml", R"(<scene name="Gallery"><use template="Icons/icon"/></scene>)");
    PackCleanly();

    // No bundle has been opened, yet the note is there: built-in content has what it uses at hand
    // without that asset's bundle. The target given as a dot is the object itself.
    const Ref<Probe> icon = Resources::Load<Template>("Icons/icon")->Instantiate()->GetComponent<Probe>();
    EXPECT_EQ(icon->note->Text(), "text");
    EXPECT_EQ(icon->target, icon);

    EXPECT_FALSE(SceneLoader::CanLoad("Gallery"));
    ASSERT_TRUE(Resources::AddFolder(options.testOut));
    SceneLoader::Load("Gallery", SceneLoader::Mode::Additive);
    EXPECT_EQ(ProbeAt("x")->note->Text(), "text");
}

// The game checks the content folder's file on a worker and hands it over as the built-in one; test content added
// before that stays, and is still looked in first.
TEST_F(PackerTest, TheBuiltInFileGivenInPlaceOfTheFoldersOwnKeepsTheContentAddedBeforeIt)
{
    options.testSource = options.source + "/_tests";
    options.testOut = root + "/packed-tests";
    Write("a.xml", R"(<content><file name="note" bundle="notes">built in</file></content>)");
    // Gallery is in the test content alone, so being able to load it later shows that the added
    // store was kept.
    Write("_tests/a.xml", R"(<content><file name="note">test</file><scene name="Gallery"/></content>)");
    PackCleanly();

    ASSERT_TRUE(Resources::AddFolder(options.testOut));
    AssetStore::UseBuiltIn(std::make_unique<BundleFile>(options.out + "/" + std::string(ContentFolder::ResourcesName)));
    EXPECT_EQ(AssetStore::BuiltIn().size(), 2u) << "the added store and the given one, which stands for the folder's";
    EXPECT_TRUE(SceneLoader::CanLoad("Gallery"));
    EXPECT_EQ(Resources::Load<TextAsset>("note")->Text(), "test");
}

} // namespace
} // namespace Packer
