#include "game/menus/tower/TowerProgressChara.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuTowerMain::ProgressChara, "VQX.Menu.MenuTowerMain.ProgressChara");

void MenuTowerMain::ProgressChara::OnCreate()
{
    Component::OnCreate();
    imgChara = GetComponent<ImageAssetController>();
    joyGO = GetGameObject()->Find("Joy");
}

void MenuTowerMain::ProgressChara::SetData(std::string characterId, float rowHeight)
{
    charaId = std::move(characterId);
    itemHeight = rowHeight;
    loadedType = EMiniCharImageType::Num;
    imgType = EMiniCharImageType::Normal;
}

void MenuTowerMain::ProgressChara::SetPosIndex(int index)
{
    posIndex = index;
    GetGameObject()->SetActive(index >= 0);
    if (index < 0)
        return;
    ShowImage(imgType);
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, HeightOf(index)});
}

Task MenuTowerMain::ProgressChara::MovePos(int index)
{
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
    co_await WaitSeconds(TurnTime);
    ShowImage(type);
    Tweens::ScaleX(transform, 1, TurnTime);
    co_await WaitSeconds(TurnTime);
}

// A picture loads only while the character is shown; a hidden one takes it when it is shown again.
void MenuTowerMain::ProgressChara::ShowImage(EMiniCharImageType type)
{
    imgType = type;
    if (joyGO)
        joyGO->SetActive(type == EMiniCharImageType::Joy);
    if (!imgChara || charaId.empty() || loadedType == type || !GetGameObject()->IsActiveInHierarchy())
        return;
    loadedType = type;
    imgChara->LoadImage(NestInvDefine::CreateMiniCharBundleName(charaId),
                        NestInvDefine::CreateMiniCharImageName(charaId, type));
}

void MenuTowerMain::ProgressChara::Dispose()
{
    if (imgChara)
        imgChara->UnLoadImage();
    imgChara = nullptr;
    loadedType = EMiniCharImageType::Num;
}

} // namespace VQX::Menu
