/*
 * Holds helpers that the sword screens call on their own, and the effect layer that plays a
 * cutscene over a screen. The payment helpers only change the local user data. The effect layer is
 * bound once to objects of the scene and can then be run repeatedly: Start shows and rewinds it,
 * End hides all but the shade, and HideShade removes that last. Cues and End share one sound
 * channel, so ending an effect also silences the cues played for it.
 */
#include "game/menus/swords/SwordScreens.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "engine/sequencer/Cutscene.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/data/player/equipment/UserWeaponRefineSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu::SwordScreens {

// The first root with the name wins, and an empty reference comes back when there is none.
// ResultEffect::Bind uses the result unchecked, so its canvas name must exist.
Ref<GameObject> SceneRootNamed(const GameObject& screen, std::string_view name)
{
    for (const Ref<GameObject>& root : screen.GetScene()->Roots()) {
        if (root->Name() == name)
            return root;
    }
    return {};
}

TouchesOff::TouchesOff(Ref<MenuScene> screen) : screen(std::move(screen))
{
    Set(false);
}

// No count is kept: with two of these alive on one screen, the first to end turns the touches on
// again.
TouchesOff::~TouchesOff()
{
    Set(true);
}

// The screen or the menu root may be gone by the time the touches come back.
void TouchesOff::Set(bool isEnabled) const
{
    if (!screen)
        return;
    screen->SetRaycastEnable(isEnabled);
    if (const Ref<MenuSceneCtrl> root = screen->Ctrl())
        root->SetIsRaycaterEnable(isEnabled);
}

bool IsMoneyShort(const UserWeaponRecipeData& recipe)
{
    return GameManager::GetUserData().GameMoney() < recipe.PayValue();
}

void PayLocally(const UserWeaponRecipeData& recipe)
{
    using GameDefine::EPresentType;
    // Any currency other than ZelvoMoney_All is taken from the game money.
    const bool isPremium = recipe.CurrencyType() == static_cast<int>(GameDefine::ECurrencyType::ZelvoMoney_All);
    GameManager::GetUserData().ConsumableLocal_ByPresentData(
        isPremium ? EPresentType::ZelvoMoney : EPresentType::GameMoney, {}, recipe.PayValue());
}

void PayMoneyLocally(int money)
{
    GameManager::GetUserData().ConsumableLocal_ByPresentData(GameDefine::EPresentType::GameMoney, {}, money);
}

namespace {

constexpr int EffectChannel = 1;

} // namespace

void AdoptOwnedSwords(const UserWeaponRefineSack& refines, const UserWeaponSack& swords)
{
    for (const auto& refine : refines.DataList()) {
        if (auto owned = swords.GetDataByID(refine->UserWeaponID(), true))
            refine->weaponData = std::move(owned);
    }
}

void PlayEffectCue(const std::string& bankName, const std::string& cueName)
{
    if (!cueName.empty())
        SoundManager::PlaySound(bankName, cueName, EffectChannel, false);
}

void ResultEffect::Bind(const GameObject& screen, std::string_view canvasName, std::string_view cutscenePath,
                        std::function<void()> onNext)
{
    const Ref<GameObject> layer = SceneRootNamed(screen, canvasName);
    canvas = layer->GetComponent<Canvas>();
    root = layer->Find("anchor_effect");
    shade = layer->Find("anchor_bg");
    holder = layer->Find("Effect");
    cutscene = holder->Find<Cutscene>(cutscenePath);
    iconGroup = Main()->Find<CanvasGroup>("ReSize_CharacterCards");
    operationGroup = Main()->Find<CanvasGroup>("Asset_Operation");
    // Both groups start invisible, since the cutscene is what fades them in.
    iconGroup->SetAlpha(0);
    operationGroup->SetAlpha(0);
    root->Find<ButtonController>("ButtonNext")->SetPushCallback([onNext](auto&&...) { onNext(); });
    cutscene->SetActor("Icon", iconGroup->GetGameObject());
    cutscene->SetActor("Operation", operationGroup->GetGameObject());
    root->SetActive(false);
    shade->SetActive(false);
    holder->SetActive(false);
}

Ref<GameObject> ResultEffect::Main() const
{
    return root->Find("anchor_main/anim_main");
}

void ResultEffect::Start(int screenOrder)
{
    // One above the screen: a screen at 2000 puts the effect at 2001.
    SetCanvasOrder(canvas, screenOrder + 1);
    // An earlier run leaves the groups raised, so they are cleared again before the layer is
    // shown.
    iconGroup->SetAlpha(0);
    operationGroup->SetAlpha(0);
    root->SetActive(true);
    shade->SetActive(true);
    holder->SetActive(true);
    // The preview object is optional; a scene without it plays just the same.
    if (const Ref<GameObject> preview = holder->Find("Preview"))
        preview->SetActive(false);
    // Rewinding comes before Play so that a second run does not go on from where the last one was
    // stopped.
    cutscene->SetRunningTime(0);
    cutscene->Play();
}

void ResultEffect::End()
{
    SoundManager::StopSound(EffectChannel);
    cutscene->Stop();
    root->SetActive(false);
    holder->SetActive(false);
}

void ResultEffect::HideShade() const
{
    // Meant to follow End, once the result window no longer needs the dark ground behind it.
    shade->SetActive(false);
}

} // namespace VQX::Menu::SwordScreens
