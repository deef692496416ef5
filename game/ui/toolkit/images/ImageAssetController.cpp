/*
 * Shows one picture with an optional alpha mask, material and colour, taken from its own lists,
 * from an asset bundle, from the resources or from a caller. Each request first lets go of the old
 * picture through UnLoadImage, and nowLoadType records where the present one came from. A load
 * runs from BeginLoad to FinishLoad; a request that Defer takes meanwhile is run by FinishLoad.
 * Materials are shown as copies, either the controller's own or ones borrowed for a certain
 * sprite, and _refreshMaterial picks between them.
 */
#include "game/ui/toolkit/images/ImageAssetController.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/toolkit/ListIndex.h"
#include "game/ui/toolkit/TimeOfDay.h"
#include "game/ui/toolkit/images/ImageAssetMaterialManager.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(ImageAssetController, "VQX.ImageAssetController");

namespace {

constexpr std::string_view MaskProperty = "_AlphaMaskTex";

} // namespace

void ImageAssetController::LoadImage(std::string bundleName, std::string imageName)
{
    Awake();
    // The names are recorded when a load starts, so this also matches a picture that is still on
    // its way. If A is loading, B is deferred and A is asked for again, dropping B is enough.
    if (bundleName == assetBundleName && imageName == assetName)
        DropDeferred();
    else if (!Defer([=, this] { LoadImage(bundleName, imageName); }))
        StartLoad(_loadImageFromAssetBundle(bundleName, imageName));
}

void ImageAssetController::ResorcesLoadImage(std::string path)
{
    Awake();
    if (path == assetPath)
        DropDeferred();
    else if (!Defer([=, this] { ResorcesLoadImage(path); }))
        StartLoad(_loadImageFromResorces(path));
}

void ImageAssetController::SetImage(int assetIndex)
{
    Awake();
    if (Defer([=, this] { SetImage(assetIndex); }))
        return;
    // The old source must go first, because UnLoadImage also resets nowLoadType and the names.
    UnLoadImage();
    SetUseImageAssetIndex(assetIndex);
    if (const Asset<ResourceImage> image = ImageAsset()) {
        Show(*image);
        nowLoadType = ELoadType::AssetList;
    } else {
        // No entry fits, so the index is reset and the picture stays empty.
        useImageAssetIndex = -1;
    }
    RefreshVisibility();
}

void ImageAssetController::SetImage(Asset<ResourceImage> image)
{
    Awake();
    if (Defer([=, this] { SetImage(image); }))
        return;
    UnLoadImage();
    // A null image only unloads the old one, leaving the load type at None.
    if (image) {
        externalImageAsset = image;
        Show(*image);
        nowLoadType = ELoadType::Reference;
    }
    RefreshVisibility();
}

void ImageAssetController::UnLoadImage()
{
    Awake();
    SetActiveMainSprite({});
    SetAlphaMaskSprite({});
    externalImageAsset = {};
    // The reference of a running load is still that load's.
    if (!assetBundleName.empty() && !isNotUnloadImage && !IsLoading())
        AssetBundleManager::UnloadAssetBundle(assetBundleName, false, true);
    nowLoadType = ELoadType::None;
    assetBundleName.clear();
    assetName.clear();
    assetPath.clear();
}

bool ImageAssetController::CheckLoadImage(std::string_view bundleName, std::string_view imageName) const
{
    // Empty names match nothing, so a controller without a bundle picture doesn't pass for one
    // that has it. The answer is already true while the picture is loading.
    return !bundleName.empty() && !imageName.empty() && bundleName == assetBundleName && imageName == assetName;
}

int ImageAssetController::AddImageAsset(Asset<ResourceImage> image)
{
    Awake();
    imageAssetList.push_back(std::move(image));
    return GetImageAssetNum() - 1;
}

void ImageAssetController::ClearImageAssetBank()
{
    Awake();
    imageAssetList.clear();
    // The list is empty by now, so this takes the picture down and leaves the index at -1.
    SetImage(-1);
}

int ImageAssetController::UseImageAssetIndex() const
{
    return IndexInto(imageAssetList, useImageAssetIndex);
}

void ImageAssetController::SetUseImageAssetIndex(int index)
{
    // Indices are held as floats, while the getters turn them back into whole ones through
    // IndexInto.
    useImageAssetIndex = static_cast<float>(IndexInto(imageAssetList, index));
}

Asset<ResourceImage> ImageAssetController::ImageAsset() const
{
    const int index = UseImageAssetIndex();
    return index >= 0 ? imageAssetList[index] : nullptr;
}

Asset<ResourceImage> ImageAssetController::ActiveImageAsset() const
{
    // For a picture from a bundle, the resources or a caller, the list's index says nothing about
    // what is shown.
    const bool isOwn = nowLoadType == ELoadType::AssetList || nowLoadType == ELoadType::None;
    return isOwn ? ImageAsset() : externalImageAsset;
}

void ImageAssetController::SetActiveMainSprite(Asset<Sprite> sprite)
{
    if (!ImageSystem())
        return;
    ImageSystem()->SetSprite(std::move(sprite));
    // A borrowed material belongs to one sprite name, so a new sprite may need another material.
    _refreshMaterial();
}

void ImageAssetController::SetAlphaMaskSprite(Asset<Sprite> sprite)
{
    alphaMaskSprite = std::move(sprite);
    if (const Ref<Image> image = ImageSystem()) {
        // The mask affects both the second coordinates, written by ModifyMesh, and the texture set
        // by GetModifiedMaterial, so both have to be renewed.
        image->SetVerticesDirty();
        image->SetMaterialDirty();
    }
}

int ImageAssetController::AddMaterialAsset(Asset<Material> material)
{
    Awake();
    materialAssetList.push_back(std::move(material));
    // Makes the copy now if the object is active; otherwise OnEnable does. The new material isn't
    // chosen until SetMaterial is called with the returned index.
    _chackAndCreateMaterialInstance();
    return static_cast<int>(materialAssetList.size()) - 1;
}

void ImageAssetController::SetMaterial(int index, bool forceRefresh)
{
    Awake();
    const int before = UseMaterialAssetIndex();
    SetUseMaterialAssetIndex(index);
    // The indices are compared after IndexInto, so two requests that come to the same entry count
    // as no change.
    if (UseMaterialAssetIndex() != before || forceRefresh)
        _refreshMaterial();
}

int ImageAssetController::UseMaterialAssetIndex() const
{
    return IndexInto(materialAssetList, useMaterialAssetIndex);
}

void ImageAssetController::SetUseMaterialAssetIndex(int index)
{
    useMaterialAssetIndex = static_cast<float>(IndexInto(materialAssetList, index));
}

Asset<Material> ImageAssetController::MaterialAsset() const
{
    const int index = UseMaterialAssetIndex();
    return index >= 0 ? materialAssetList[index] : nullptr;
}

void ImageAssetController::SetImageColor(int index, bool forceRefresh)
{
    Awake();
    const int before = UseImageColorIndex();
    SetUseImageColorIndex(index);
    if (UseImageColorIndex() != before || forceRefresh)
        _refreshImageColor();
}

int ImageAssetController::UseImageColorIndex() const
{
    return IndexInto(imageColorList, useImageColorIndex);
}

void ImageAssetController::SetUseImageColorIndex(int index)
{
    useImageColorIndex = static_cast<float>(IndexInto(imageColorList, index));
}

Color ImageAssetController::ImageColor()
{
    const int index = UseImageColorIndex();
    // Without a palette entry the present colour is returned, so _refreshImageColor leaves the
    // picture as it is.
    return index >= 0 ? imageColorList[index] : GetColor();
}

void ImageAssetController::SetImgAssetSwitch(int assetIndex)
{
    // Each index is kept once, so OnUpdate gives every entry an equal share of the time.
    if (std::ranges::count(imgAssetIdxSwitchList, assetIndex) == 0)
        imgAssetIdxSwitchList.push_back(assetIndex);
}

void ImageAssetController::RemoveImgAssetSwitch(int assetIndex)
{
    std::erase(imgAssetIdxSwitchList, assetIndex);
}

void ImageAssetController::ClearImgAssetSwitch()
{
    imgAssetIdxSwitchList.clear();
    isBlink = false;
}

void ImageAssetController::Destroy()
{
    // May be called before OnDestroy, which calls it again. The flag is set first, so that a load
    // still running gives its bundle back in FinishLoad instead of showing its picture.
    if (std::exchange(isOnDestroyed, true))
        return;
    DropDeferred();
    UnLoadImage();
    _unloadMaterialDic();
    for (const auto& item : std::exchange(rentMaterialItemList, {})) {
        // The manager may already be gone, and then there is nobody to give the materials back to.
        if (const auto manager = ImageAssetMaterialManager::Instance())
            manager->RepaymentMaterial(item);
    }
}

void ImageAssetController::ListFields(Fields& fields)
{
    ImageWidget::ListFields(fields);
    FIELDS(fields, useImageAssetIndex, imageAssetList, useMaterialAssetIndex, materialAssetList, isUseMaterialManager);
    FIELDS(fields, useImageColorIndex, imageColorList, isNotUnloadImage, switchTime);
}

// The mask's texture is read at the second coordinates, at the same place within its sprite.
void ImageAssetController::ModifyMesh(VertexList& vertices)
{
    ImageWidget::ModifyMesh(vertices);
    if (!alphaMaskSprite || !ActiveMainSprite())
        return;
    const Rect main = ActiveMainSprite()->UvRect();
    const Rect mask = alphaMaskSprite->UvRect();
    // If the sprite spans 0.5 to 1 in its texture and the mask 0 to 0.25, a vertex at 0.75 lies
    // halfway and gets 0 + 0.5 * 0.25 = 0.125.
    for (Vertex& vertex : vertices)
        vertex.uv2 = mask.Min() + (vertex.uv - main.Min()) / main.Size() * mask.Size();
}

Asset<Material> ImageAssetController::GetModifiedMaterial(Asset<Material> material)
{
    // Without a mask the texture is set to null, which clears that of an earlier mask.
    if (material && material->HasProperty(MaskProperty))
        material->SetTexture(MaskProperty, alphaMaskSprite ? alphaMaskSprite->GetTexture() : nullptr);
    return material;
}

void ImageAssetController::SetUp()
{
    _chackAndCreateMaterialInstance();
    // Forced, since the index itself doesn't change here and the material would otherwise not be
    // applied.
    SetMaterial(UseMaterialAssetIndex(), true);
    if (imageAssetList.empty())
        useImageAssetIndex = -1;
    else
        SetImage(UseImageAssetIndex());
}

void ImageAssetController::OnEnable()
{
    ImageWidget::OnEnable();
    // OnDisable has dropped the controller's own copies, so they are made again before the
    // material is picked.
    _chackAndCreateMaterialInstance();
    _refreshMaterial();
    _refreshImageColor();
}

void ImageAssetController::OnUpdate()
{
    if (imgAssetIdxSwitchList.empty())
        return;
    // A blinking picture is shown for as long as any other, and then hidden for half of that.
    const int period = std::max(isBlink ? switchTime * 3 / 2 : switchTime, 1);
    // The turn comes from the time of day and not from a counter, so controllers with the same
    // period change together.
    const int now = TimeOfDayMsec();
    // With three entries and a period of 1000, a time of 5200 gives 5 % 3 = 2, the third entry.
    const int due = imgAssetIdxSwitchList[now / period % ImgAssetSwitchNum()];
    // SetImage unloads and shows anew, so it is called only when the turn changes the picture.
    if (due != UseImageAssetIndex())
        SetImage(due);
    // A switchTime of 1000 makes a period of 1500: shown below 1000, hidden for the other 500.
    if (isBlink)
        SetEnable(now % period < 2 * period / 3);
}

void ImageAssetController::OnDisable()
{
    ImageWidget::OnDisable();
    _unloadMaterialDic();
}

void ImageAssetController::OnDestroy()
{
    Destroy();
}

// Clips write the indices directly.
void ImageAssetController::OnFieldsChanged()
{
    ImageWidget::OnFieldsChanged();
    if (!IsAwaked())
        return;
    // A picture from elsewhere must not be replaced by the list's entry just because a field
    // changed.
    if (!imageAssetList.empty() && (nowLoadType == ELoadType::AssetList || nowLoadType == ELoadType::None))
        SetImage(UseImageAssetIndex());
    _refreshMaterial();
}

Task ImageAssetController::_loadImageFromAssetBundle(std::string bundleName, std::string imageName)
{
    BeginLoad();
    // UnLoadImage forgets these meanwhile, yet the picture comes, and its bundle must be given back.
    const auto recordSource = [&] {
        nowLoadType = ELoadType::AssetBundle;
        assetBundleName = bundleName;
        assetName = imageName;
    };
    // Recorded before the wait, so that LoadImage and CheckLoadImage recognise the picture while
    // it loads.
    recordSource();

    const auto load =
        AssetBundleManager::LoadAssetAsync<ResourceImage>(bundleName, imageName, std::string(AssetExtension));
    if (load) {
        co_await GameManager::AwaitAt(load, LoadPace());
        // Recorded again because FinishLoad may have to unload, and UnLoadImage gives back only a
        // bundle whose name is known.
        recordSource();
    } else {
        Log::Error("ImageController:_loadImageFromAssetBundle:assetBundleName or assetName Not Find:"
                   "BundleName = [{}]:AssetName = [{}]",
                   bundleName, imageName);
        // No reference was taken, so none may be given back.
        assetBundleName.clear();
    }
    FinishLoad(load ? load->GetAsset<ResourceImage>() : nullptr);
}

Task ImageAssetController::_loadImageFromResorces(std::string path)
{
    BeginLoad();
    nowLoadType = ELoadType::Resorces;
    assetPath = path;

    const auto request = Resources::LoadAsync(path, AssetType::Of<ResourceImage>());
    co_await NextFrame();
    const Asset<ResourceImage> image = request->Get<ResourceImage>();
    if (!image)
        Log::Error("ImageController:_loadImageFromResorces: AssetPath Not Find:AssetPath = [{}]", path);
    FinishLoad(image);
}

void ImageAssetController::BeginLoad()
{
    // Must come before the loading flag is set, since UnLoadImage doesn't give a bundle back
    // during a load.
    UnLoadImage();
    SetLoading(true);
}

void ImageAssetController::FinishLoad(Asset<ResourceImage> image)
{
    // Cleared first, so that the calls of UnLoadImage below can give back the bundle that this
    // load took.
    SetLoading(false);
    if (!IsAlive() || isOnDestroyed) {
        UnLoadImage();
    } else if (HasDeferred()) {
        // The loaded picture is already out of date; its bundle goes back before the next request
        // runs.
        UnLoadImage();
        RunDeferred();
    } else if (image) {
        externalImageAsset = image;
        Show(*image);
    }
}

void ImageAssetController::Show(const ResourceImage& image)
{
    SetActiveMainSprite(image.mainSprite);
    SetAlphaMaskSprite(image.alphaMaskSprite);
}

void ImageAssetController::_chackAndCreateMaterialInstance()
{
    // While the object is inactive no copies are made, and OnEnable comes back here.
    if (!IsActiveInHierarchy())
        return;
    for (const Asset<Material>& material : materialAssetList) {
        if (!material)
            continue;
        // Copies are kept by name, so materials with the same name share the first one's copy.
        if (!instanceMaterialDic.contains(material->Name()))
            instanceMaterialDic[material->Name()] = material->Copy();
        if (isUseMaterialManager)
            BorrowCopiesOf(material->Name());
    }
}

void ImageAssetController::BorrowCopiesOf(const std::string& materialName)
{
    const auto manager = ImageAssetMaterialManager::Instance();
    for (const Asset<ResourceImage>& image : imageAssetList) {
        // Pairs that are already borrowed are skipped, so calling this again doesn't borrow them
        // twice. Entries without a main sprite have no name to borrow by.
        if (!manager || !image || !image->mainSprite || BorrowedMaterial(image->mainSprite->Name(), materialName))
            continue;
        if (const auto item = manager->LendMaterial(image->mainSprite->Name(), materialName))
            rentMaterialItemList.push_back(item);
    }
}

Asset<Material> ImageAssetController::BorrowedMaterial(std::string_view spriteName, std::string_view materialName) const
{
    for (const auto& item : rentMaterialItemList) {
        if (item->matInstance && item->textureName == spriteName && item->materialName == materialName)
            return item->matInstance;
    }
    return {};
}

void ImageAssetController::_refreshMaterial()
{
    const Ref<Image> image = ImageSystem();
    // With no materials listed, the one that the image already has is left alone.
    if (!image || materialAssetList.empty())
        return;
    Asset<Material> copy;
    if (const Asset<Material> original = MaterialAsset()) {
        // The copy borrowed for this very sprite comes first and the controller's own is the
        // fallback. If neither is found, the image gets a null material.
        if (image->GetSprite())
            copy = BorrowedMaterial(image->GetSprite()->Name(), original->Name());
        if (const auto own = instanceMaterialDic.find(original->Name()); !copy && own != instanceMaterialDic.end())
            copy = own->second;
    }
    image->SetMaterial(copy);
}

void ImageAssetController::_unloadMaterialDic()
{
    // Taken off the image before the copies are dropped. Borrowed materials stay in their list
    // until Destroy, so _refreshMaterial can find them again after the next OnEnable.
    if (ImageSystem() && !materialAssetList.empty())
        ImageSystem()->SetMaterial({});
    instanceMaterialDic.clear();
}

void ImageAssetController::_refreshImageColor()
{
    SetColor(ImageColor());
}

void ExtImageAssetController::LoadImage_Safe(Ref<ImageAssetController> self, std::string bundleName,
                                             std::string imageName)
{
    if (self)
        self->LoadImage(std::move(bundleName), std::move(imageName));
    else
        Log::Error("ImageController:LoadImage_Safe null access!!");
}

} // namespace VQX
