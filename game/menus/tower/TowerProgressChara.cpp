/*
 * Shows the small character on the floor list, placing it at once or moving it by tween. `SetData`
 * fills the picture bank and sets the row height, on which both ways of placing depend. `MovePos`
 * and `ChangeImage` are tasks that end when their motion should be over.
 */
#include "game/menus/tower/TowerProgressChara.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "game/resources/ResourceLoader.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuTowerMain::ProgressChara, "VQX.Menu.MenuTowerMain.ProgressChara");

void MenuTowerMain::ProgressChara::OnCreate()
{
    Component::OnCreate();
    imgChara = GetComponent<ImageAssetController>();
    joyGO = GetGameObject()->Find("Joy");
}

void MenuTowerMain::ProgressChara::SetData(std::string characterId, const ResourceUtil::ResourceLoader& loader,
                                           float rowHeight)
{
    charaId = std::move(characterId);
    itemHeight = rowHeight;
    // The character is hidden until placed, so this may come before its creation.
    if (!imgChara)
        imgChara = GetComponent<ImageAssetController>();
    // Without an image controller the row height is still kept, so the character can be placed.
    if (!imgChara)
        return;
    // Emptied first so that each picture's place in the bank equals its `EMiniCharImageType`
    // value, which `ShowImage` uses as the index.
    imgChara->ClearImageAssetBank();
    for (int type = 0; type < static_cast<int>(EMiniCharImageType::Num); ++type)
        imgChara->AddImageAsset(loader.GetImageAsset(
            NestInvDefine::CreateMiniCharImageName(charaId, static_cast<EMiniCharImageType>(type))));
    ShowImage(EMiniCharImageType::Normal);
}

void MenuTowerMain::ProgressChara::SetPosIndex(int index)
{
    posIndex = index;
    GetGameObject()->SetActive(index >= 0);
    if (index < 0)
        return;
    // The picture is shown again once the character is: a widget first shown now takes its picture only then.
    ShowImage(imgType);
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    // Only the height changes: at a row height of 120, index 2 stands at 240.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, HeightOf(index)});
}

Task MenuTowerMain::ProgressChara::MovePos(int index)
{
    // Since the glide leaves `posIndex` alone, the caller must follow it with `SetPosIndex` for
    // later comparisons to hold.
    if (posIndex == index)
        co_return;
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    Tweens::Value(rect, rect->AnchoredPosition().y, HeightOf(index), MoveTime, [rect](float y) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }).SetEase(Ease::OutBack);
    co_await WaitSeconds(MoveTime);
}

Task MenuTowerMain::ProgressChara::ChangeImage(EMiniCharImageType type)
{
    if (imgType == type)
        co_return;
    const Ref<RectTransform> transform = GetComponent<RectTransform>();
    Tweens::ScaleX(transform, 0, TurnTime);
    // The picture is swapped while the width is zero, so the change isn't seen; both halves take
    // 0.2 seconds together.
    co_await WaitSeconds(TurnTime);
    ShowImage(type);
    Tweens::ScaleX(transform, 1, TurnTime);
    co_await WaitSeconds(TurnTime);
}

void MenuTowerMain::ProgressChara::ShowImage(EMiniCharImageType type)
{
    imgType = type;
    if (joyGO)
        joyGO->SetActive(type == EMiniCharImageType::Joy);
    // Skips a type beyond the bank, such as the initial `Num`, but the type is remembered all the
    // same.
    if (imgChara && static_cast<int>(type) < imgChara->GetImageAssetNum())
        imgChara->SetImage(static_cast<int>(type));
}

void MenuTowerMain::ProgressChara::Dispose()
{
    if (imgChara)
        imgChara->ClearImageAssetBank();
    imgChara = nullptr;
}

} // namespace VQX::Menu
