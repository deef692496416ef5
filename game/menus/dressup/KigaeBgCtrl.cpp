/*
 * Applies a row of the background table to a dress-up stage: its picture and depth, the
 * characters' shadow and light colours, and the camera's bloom. The base class does this work,
 * while its two subclasses supply the stage root, the paths below it and the camera. OnCreate asks
 * them once and keeps the parts it finds, and ChangeBG then selects a row by index or by image id
 * and passes it to Apply. A separate list in the same table holds the angles of the main and face
 * lights. Stage parts that weren't found are skipped.
 */
#include "game/menus/dressup/KigaeBgCtrl.h"

#include "engine/base/Fields.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/filters/Bloom.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarRenderConfig.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/story/AdventureDefine.h"
#include "game/ui/toolkit/images/ImageController.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view ConfigPath = "Config";
constexpr std::string_view PoseLightRootPath = "LightRoot";

// Gives an empty reference if the root, the object or the component is missing, so callers test
// only the result.
template <typename T>
Ref<T> FindUnder(const Ref<GameObject>& root, std::string_view path)
{
    const Ref<GameObject> object = root ? root->Find(path) : Ref<GameObject>{};
    return object ? object->GetComponent<T>() : Ref<T>{};
}

Ref<GameObject> FindObject(const Ref<GameObject>& root, std::string_view path)
{
    return root ? root->Find(path) : Ref<GameObject>{};
}

void CopyColours(const KigaeBgTable::BgInfo& row, AvatarRenderConfig& config)
{
    config.hairShadowColor = row.HairShadowColor;
    config.bodyShadowColor = row.BodyShadowColor;
    config.dressShadowColor = row.DressShadowColor;
    config.lightColor = row.LightColor;
}

void TurnLight(const Ref<GameObject>& light, Vector3 degrees)
{
    if (light)
        light->GetTransform()->SetLocalEulerAngles(degrees);
}

} // namespace

VQX_COMPONENT(KigaeBgCtrl, "VQX.Menu.KigaeBgCtrl");
VQX_COMPONENT(KigaePoseBgCtrl, "VQX.Menu.KigaePoseBgCtrl");

void KigaeBgStage::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    // OnCreate tests bgTable at once, so the listed field has to be filled before that runs.
    FIELDS(fields, bgTable);
}

void KigaeBgStage::OnCreate()
{
    // Without a table the component removes itself. The return is still needed, since the call
    // doesn't leave this function, and the stage parts stay unset.
    if (!bgTable) {
        DestroyComponent();
        return;
    }
    const Ref<GameObject> root = StageRoot();
    const Paths paths = StagePaths();
    imgBg = FindUnder<ImageController>(root, paths.image);
    objAvatar = FindObject(root, paths.avatar);
    objMainLight = FindObject(root, paths.mainLight);
    objFaceLight = FindObject(root, paths.faceLight);
    sceneRendConf = FindUnder<AvatarRenderConfig>(root, ConfigPath);
    cameraCtrl = FindCamera();
    // This one is created rather than looked up, so ApplyColours can use it without a test. It
    // exists whenever a table does, and a row can come only from a table.
    avaterRendConf = GetGameObject()->AddComponent<AvatarRenderConfig>();
}

int KigaeBgStage::BgNum() const
{
    return bgTable ? static_cast<int>(bgTable->bgInfoList.size()) : 0;
}

int KigaeBgStage::LightNum() const
{
    return bgTable ? static_cast<int>(bgTable->lightRotList.size()) : 0;
}

bool KigaeBgStage::IsBGLoading() const
{
    return imgBg && imgBg->IsLoading();
}

bool KigaeBgStage::IsBGLoadErr() const
{
    return imgBg && imgBg->IsLoadError();
}

// The id goes with the index, so that the windows mark the background that shows.
void KigaeBgStage::ChangeBG(int index)
{
    // BgNum is 0 without a table, so this test also guards the access to bgTable below.
    if (index < 0 || index >= BgNum())
        return;
    nowBgIndex = index;
    const BgInfo& row = bgTable->bgInfoList[static_cast<std::size_t>(index)];
    nowBgId = row.imageId;
    Apply(row);
}

void KigaeBgStage::ChangeBG(const std::string& id)
{
    if (id.empty())
        return;
    // Stored before the lookup, so the id is kept even if there is no table or no row for it. The
    // stage itself then stays as it was.
    nowBgId = id;
    if (!bgTable)
        return;
    // If several rows share an id, the first one is used.
    const auto row = std::ranges::find(bgTable->bgInfoList, id, &BgInfo::imageId);
    if (row == bgTable->bgInfoList.end())
        return;
    // Has to come before Apply, which starts the load.
    if (imgBg)
        imgBg->SetErrCheck(true);
    Apply(*row);
}

void KigaeBgStage::ChangeLightRot(int index)
{
    if (index < 0 || index >= LightNum())
        return;
    const Light& light = bgTable->lightRotList[static_cast<std::size_t>(index)];
    TurnLight(objMainLight, light.MainLight);
    TurnLight(objFaceLight, light.FaceLight);
}

void KigaeBgStage::Apply(const BgInfo& row)
{
    // Each step checks for its own parts, so a stage without a picture still gets its colours and
    // bloom.
    LoadPicture(row);
    PlacePicture(row);
    ApplyColours(row);
    ApplyBloom(row);
}

void KigaeBgStage::LoadPicture(const BgInfo& row)
{
    if (!imgBg)
        return;
    imgBg->UnLoadImage();
    // The folder part uses the id in lower case, while the image name keeps its case: "Room_A" is
    // loaded as "Room_A" from a path ending in "room_a".
    imgBg->LoadImage(fmt::format("{}/{}", Adv::AdventureDefine::ASSET_BUNDLE_PATH_BG, Strings::ToLower(row.imageId)),
                     row.imageId);
}

void KigaeBgStage::PlacePicture(const BgInfo& row)
{
    if (!imgBg)
        return;
    const Ref<Transform> picture = imgBg->GetTransform();
    Vector3 position = picture->LocalPosition();
    // Only the depth changes. The remainder keeps the index inside the array: a type equal to the
    // array's size wraps round to entry 0.
    position.z = BgPosZ4Type[static_cast<std::size_t>(row.bgImgType) % BgPosZ4Type.size()];
    picture->SetLocalPosition(position);
}

// Characters built later take the colours from the stage's settings.
void KigaeBgStage::ApplyColours(const BgInfo& row)
{
    CopyColours(row, *avaterRendConf);
    if (sceneRendConf)
        CopyColours(row, *sceneRendConf);
    if (!objAvatar)
        return;
    // This reaches the renderers that are under the avatar root at this moment, so characters
    // already on the stage change colour along with the background.
    for (const Ref<SkinnedMeshRenderer>& renderer : objAvatar->GetComponentsInChildren<SkinnedMeshRenderer>())
        avaterRendConf->ApplyConfig(*renderer, AvatarRenderConfig::NoAttribute, false);
}

void KigaeBgStage::ApplyBloom(const BgInfo& row)
{
    // The camera is asked for on each call and not kept, so the values go to the one in use when
    // the background changes.
    const Ref<Camera> camera = cameraCtrl ? cameraCtrl->UseCamera() : Ref<Camera>{};
    const Ref<Bloom> bloom = camera ? camera->GetComponent<Bloom>() : Ref<Bloom>{};
    if (!bloom)
        return;
    bloom->SetIntensity(row.BloomIntensity);
    bloom->SetThreshold(row.BloomThreshold);
    bloom->SetBlurSpread(row.BloomSampleDistance);
}

void KigaeBgCtrl::DisplayKigaeBG()
{
    if (imgBg)
        imgBg->GetGameObject()->SetActive(true);
}

void KigaeBgCtrl::HideKigaeBG()
{
    // The object is just switched off and the image isn't unloaded here, so DisplayKigaeBG can
    // show it again without a load.
    if (imgBg)
        imgBg->GetGameObject()->SetActive(false);
}

// The dress-up controller sits on the stage's child "BgCtrl".
Ref<GameObject> KigaeBgCtrl::StageRoot() const
{
    const Ref<Transform> parent = GetTransform()->Parent();
    return parent ? parent->GetGameObject() : Ref<GameObject>{};
}

KigaeBgStage::Paths KigaeBgCtrl::StagePaths() const
{
    // Paths are relative to StageRoot, here the parent object, so the two have to be changed
    // together.
    return {.image = "RotRootBG/Image",
            .avatar = "ObjRoot/CharRoot",
            .mainLight = "ObjRoot/Light/Directional Light_MainLight",
            .faceLight = "ObjRoot/Light/Directional Light_FaceLight"};
}

Ref<KigaeCameraOrbit> KigaeBgCtrl::FindCamera() const
{
    const Ref<GameObject> stage = StageRoot();
    // The camera component sits on the stage object itself and is handed on as its base type,
    // which is all the shared code uses.
    return stage ? Ref<KigaeCameraOrbit>(stage->GetComponent<KigaeCameraCtrl>()) : Ref<KigaeCameraOrbit>{};
}

void KigaePoseBgCtrl::OnCreate()
{
    // Looked up before the base class runs, so it is set even if the base finds no table and
    // removes the component.
    objRootLight = GetGameObject()->Find(PoseLightRootPath);
    KigaeBgStage::OnCreate();
}

Ref<GameObject> KigaePoseBgCtrl::StageRoot() const
{
    // This controller sits on the stage object itself, so its paths start from its own object and
    // not from a parent.
    return GetGameObject();
}

KigaeBgStage::Paths KigaePoseBgCtrl::StagePaths() const
{
    // Both lights lie below the object held in objRootLight, so turning that object carries them
    // along, while ChangeLightRot sets their angles relative to their parent.
    return {.image = "RotRootBG/Image",
            .avatar = "ObjRoot/Root/CharRoot",
            .mainLight = "LightRoot/Light/Directional Light_MainLight",
            .faceLight = "LightRoot/Light/Directional Light_FaceLight"};
}

Ref<KigaeCameraOrbit> KigaePoseBgCtrl::FindCamera() const
{
    return GetComponent<KigaePoseCameraCtrl>();
}

} // namespace VQX::Menu
