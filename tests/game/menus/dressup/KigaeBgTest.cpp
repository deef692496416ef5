/*
 * Checks what a background or light row changes on the dress-up stage, and how the outline
 * material property picks its width and its materials. The background tests run against a small
 * table that the fixture hands to the controller, on a stage built under fixed object names.
 * Colours, depth and bloom can be read right after a change, but the picture itself loads later
 * and has to be waited for. The material tests need no stage.
 */
#include "engine/canvas/Image.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/filters/Bloom.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/menus/dressup/KigaeBgCtrl.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/SetMaterialProperty.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using namespace Menu;

// Far finer than the steps between the outline widths, which lie between 0.0017 and 0.007.
constexpr float Near = 1e-5f;
constexpr std::string_view MenuBg = "ILT_BG_M_0000_00";
constexpr std::string_view StoryBg = "ILT_BG_N_0019_00";

// The dress-up stage with its background controller, as the scene lays them out.
class KigaeBgTest : public MenuTest {
protected:
    // Parents come before their children, as `Find` looks them up by name. The controller comes
    // last, when the camera, lights, picture and config it works on are in place.
    void SetUp() override
    {
        MenuTest::SetUp();
        LogIn();
        stage = GameObject::Create("KigaeModelCtrl");
        const Ref<Camera> camera = GameObject::Create("Camera", stage)->AddComponent<Camera>();
        bloom = camera->GetGameObject()->AddComponent<Bloom>();
        GameObject::Create("ObjRoot", stage);
        light = GameObject::Create("Directional Light_MainLight", GameObject::Create("Light", stage->Find("ObjRoot")));
        GameObject::Create("CharRoot", stage->Find("ObjRoot"));
        const Ref<GameObject> picture = GameObject::Create("Image", GameObject::Create("RotRootBG", stage));
        picture->AddComponent<Image>();
        image = picture->AddComponent<ImageController>();
        // An offset other than zero, so a test can see that a change of background moves the depth
        // alone.
        image->GetTransform()->SetLocalPosition({5, 6, 0});
        sceneConfig = GameObject::Create("Config", stage)->AddComponent<AvatarRenderConfig>();
        stage->AddComponent<KigaeCameraCtrl>();
        bg = AddController(Table());
    }

    Ref<KigaeBgCtrl> AddController(Asset<KigaeBgTable> table)
    {
        const Ref<GameObject> holder = GameObject::Create("BgCtrl", stage);
        // Kept inactive until the table is set. A controller that starts without a table removes
        // itself, so it must not start between the two steps.
        holder->SetActive(false);
        const Ref<KigaeBgCtrl> controller = holder->AddComponent<KigaeBgCtrl>();
        controller->bgTable = std::move(table);
        holder->SetActive(true);
        return controller;
    }

    static Asset<KigaeBgTable> Table()
    {
        auto table = std::make_shared<KigaeBgTable>();
        // Rows 0 and 2 share an id but differ in bloom, 2 against 7, which tells a lookup that
        // takes the first match from one that takes the last. Row 1 is the one of the `Adv` kind,
        // which stands at another depth.
        table->bgInfoList = {
            {.imageId = std::string(MenuBg), .bg_name = "広間", .LightColor = {1, 0.5f, 0, 1}, .BloomIntensity = 2},
            {.imageId = std::string(StoryBg), .bgImgType = KigaeBgTable::BgImgType::Adv, .BloomThreshold = 0.9f},
            {.imageId = std::string(MenuBg), .BloomIntensity = 7},
        };
        table->lightRotList = {{}, {.MainLight = {10, 20, 30}}};
        return Asset<KigaeBgTable>(table);
    }

    float Depth() const { return image->GetTransform()->LocalPosition().z; }

    Ref<GameObject> stage;
    Ref<GameObject> light;
    Ref<Bloom> bloom;
    Ref<ImageController> image;
    Ref<AvatarRenderConfig> sceneConfig;
    Ref<KigaeBgCtrl> bg;
};

TEST_F(KigaeBgTest, ARowByIndexSetsPictureDepthColoursBloomAndTheShownId)
{
    bg->ChangeBG(1);
    EXPECT_EQ(bg->nowBgIndex, 1);
    // The windows mark the background that shows.
    EXPECT_EQ(bg->nowBgId, StoryBg);
    // Only the depth has moved, to 280 for the `Adv` kind; the default kind stands at 740.
    EXPECT_EQ(image->GetTransform()->LocalPosition(), Vector3(5, 6, 280));
    EXPECT_FLOAT_EQ(bloom->Threshold(), 0.9f);

    bg->ChangeBG(0);
    EXPECT_FLOAT_EQ(Depth(), 740);
    EXPECT_FLOAT_EQ(bloom->Intensity(), 2);
    EXPECT_FLOAT_EQ(bloom->BlurSpread(), 2.5f);
    EXPECT_EQ(sceneConfig->lightColor, Color(1, 0.5f, 0, 1));
}

TEST_F(KigaeBgTest, AnIdPicksTheFirstRowAndAnUnknownOneChangesOnlyTheId)
{
    bg->ChangeBG(std::string(MenuBg));
    EXPECT_FLOAT_EQ(bloom->Intensity(), 2);
    // A change by id leaves no index behind, even when the id is in the table.
    EXPECT_EQ(bg->nowBgIndex, -1);
    // The bloom is set at once, but the sprite can be checked only after loading ends.
    WaitUntil("the background", [&] { return !bg->IsBGLoading(); });
    EXPECT_FALSE(bg->IsBGLoadErr());
    ASSERT_TRUE(image->ActiveMainSprite());
    EXPECT_EQ(image->ActiveMainSprite()->Name(), MenuBg);

    // The shown id takes the unknown name, while the bloom keeps the value of the last known row.
    bg->ChangeBG(std::string("ILT_BG_X_9999_00"));
    EXPECT_EQ(bg->nowBgId, "ILT_BG_X_9999_00");
    EXPECT_FLOAT_EQ(bloom->Intensity(), 2);

    // The table's rows are 0 to 2, so these are the nearest indices outside it.
    for (const int outside : {-1, 3}) {
        bg->ChangeBG(outside);
        EXPECT_EQ(bg->nowBgIndex, -1);
    }
}

TEST_F(KigaeBgTest, LightsTurnOnlyToARowOfTheTable)
{
    bg->ChangeLightRot(1);
    const Vector3 turned = light->GetTransform()->LocalEulerAngles();
    EXPECT_NEAR(turned.x, 10, 1e-3f);
    EXPECT_NEAR(turned.y, 20, 1e-3f);
    // There are two rows, 0 and 1. An index on either side of them must leave the light exactly as
    // it was turned.
    for (const int outside : {-1, bg->LightNum()})
        bg->ChangeLightRot(outside);
    EXPECT_EQ(light->GetTransform()->LocalEulerAngles(), turned);
}

TEST_F(KigaeBgTest, AControllerWithoutATableRemovesItself)
{
    const Ref<KigaeBgCtrl> bare = AddController({});
    Step();
    // The reference reads as false once its component is destroyed, here a step after it started
    // without a table.
    EXPECT_FALSE(bare);
}

TEST(SetMaterialPropertyTest, TheFieldOfViewSetsTheOutlineWidth)
{
    SetMaterialProperty property;
    // The width is 0.0017 up to a field of view of 5 and 0.007 from 55, and linear between. At 17
    // that is 0.0017 + 12 / 50 * 0.0053 = 0.002972.
    for (const auto& [fieldView, width] : std::vector<std::pair<float, float>>{
             {0, 0.0017f}, {5, 0.0017f}, {17, 0.002972f}, {30, 0.00435f}, {55, 0.007f}, {90, 0.007f}}) {
        property.SetFieldView(fieldView);
        EXPECT_NEAR(property.TargetValue(), width, Near) << fieldView;
    }
}

TEST(SetMaterialPropertyTest, MaterialsAreChosenByTheirNames)
{
    SetMaterialProperty byName;
    byName.TargetMaterialNameList = {"HAIR_*", "FACE_*_noline", "DRESS_*_trans"};
    SetMaterialProperty byInitials;
    byInitials.useNewList = true;
    // Initials stand for the part before an underscore, so plain `HAIR` is no match. An exception
    // wins over them: `DRESS_02_trans` has listed initials and is still left out.
    byInitials.TargetMaterialInitialsList = {"HAIR", "DRESS"};
    byInitials.TargetMaterialExceptionList = {"DRESS_*_trans"};

    struct Case {
        std::string_view name;
        bool byName;
        bool byInitials;
    };
    // `FACE_01_noline` is expected to be left out even though a pattern of the first list fits it,
    // while `DRESS_02_trans` is taken by that list.
    for (const Case& sample : std::vector<Case>{
             {"HAIR_01", true, true},
             {"HAIR_01 (Instance)", true, true},
             {"HAIR", false, false},
             {"FACE_01_noline", false, false},
             {"DRESS_02_trans", true, false},
             {"BODY_01", false, false},
         }) {
        EXPECT_EQ(byName.IsTarget(sample.name), sample.byName) << sample.name;
        EXPECT_EQ(byInitials.IsTarget(sample.name), sample.byInitials) << sample.name;
    }
}

} // namespace
} // namespace VQX::Testing
