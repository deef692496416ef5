#include "game/battle/hud/production/UIBattleProChainCutin.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/canvas/Canvas.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleVoices.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/FindOrAdd.h"
#include "game/core/util/Util.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <fmt/format.h>

#include <algorithm>

namespace VQX::Battle {

VQX_COMPONENT(UIBattleProChainCutin, "VQX.Battle.UI.UIBattleProChainCutin");

namespace {

constexpr int RENDER_SORT_ORDER_BTL_UPPER_PRO = 5010;
constexpr const char* CutImageSuffix = "_C";
constexpr const char* UnitCutPath = "mask/Scale/Pos/UNIT_CUT";

const char* TriggerOf(UIBattleProChainCutin::EType type)
{
    static constexpr const char* triggers[] = {"BTL_PRO_COLLABO2", "BTL_PRO_COLLABO3", "BTL_PRO_COLLABO4"};
    return triggers[static_cast<int>(type)];
}

std::string CutImageIdOf(const BattleUnit& unit)
{
    const std::string picture = unit.CardPictureMasterID();
    if (picture.empty())
        return "";
    return UIDefine::CreateUnitCutImageId(picture) + CutImageSuffix;
}

} // namespace

void UIBattleProChainCutin::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, voiceDelays, seBankName, seCueName);
}

void UIBattleProChainCutin::Init(BattleResourceLoader* inLoader)
{
    if (type != EType::Invalid || !HudLinks::InBattle())
        return;
    loader = inLoader;
    const std::string& name = GetGameObject()->Name();
    const char last = name.empty() ? ' ' : name.back();
    if (last < '2' || last > '4')
        return;
    type = static_cast<EType>(last - '2');
    canvas = GetComponentInParent<Canvas>();
    if (canvas)
        BattleUICtrl::SetCanvasOrder(canvas, RENDER_SORT_ORDER_BTL_UPPER_PRO);
    const Ref<GameObject> root = canvas ? canvas->GetGameObject() : GetGameObject();
    const Ref<GameObject> node =
        root->Find(fmt::format("panel/anchor_collabo/Collabo{0}/anim_main", static_cast<int>(type) + 2));
    if (!node) {
        Log::Error("UIBattleProChainCutin: no animator node.");
        type = EType::Invalid;
        return;
    }
    topAnimator = node->GetOrAddComponent<Animator>();
    const char* unitPaths[] = {"Asset_chara_main", "Asset_chara_sub01", "Asset_chara_sub02", "Asset_chara_sub03"};
    for (int unit = 0; unit < UnitImageCount; ++unit)
        imageAssetCtrls[unit] =
            FindOrAdd<ImageAssetController>(*node, fmt::format("{0}/{1}", unitPaths[unit], UnitCutPath));
    imageAssetCtrls[static_cast<int>(EImageType::Player)] =
        FindOrAdd<ImageAssetController>(*node, "Asset_chara_main/mask/Image_bg/Image_player");
    imageAssetCtrls[static_cast<int>(EImageType::Enemy)] =
        FindOrAdd<ImageAssetController>(*node, "Asset_chara_main/mask/Image_bg/Image_enemy");
    root->SetActive(false);
    topAnimator->SetEnabled(false);
}

void UIBattleProChainCutin::StartEffect(std::vector<Ref<BattleUnit>> units, std::function<void()> /*endCallbac*/)
{
    if (effect || type == EType::Invalid)
        return;
    const Ref<GameObject> root = canvas ? canvas->GetGameObject() : GetGameObject();
    root->SetActive(true);
    effect = Start(_effect(std::move(units)));
}

Task UIBattleProChainCutin::_effect(std::vector<Ref<BattleUnit>> units)
{
    const Ref<GameObject> root = canvas ? canvas->GetGameObject() : GetGameObject();
    topAnimator->SetEnabled(false);
    co_await _loadCutImages(units);
    topAnimator->SetEnabled(true);
    topAnimator->SetTrigger(TriggerOf(type));
    co_await WaitForAnimatorPlayStart(topAnimator, TriggerOf(type));
    HudLinks::PlaySE(seBankName, seCueName);
    if (!voiceDelays.empty() && voiceDelays[0] > 0)
        co_await WaitSeconds(voiceDelays[0]);
    if (!units.empty() && units[0])
        HudLinks::PlayVoice(BattleDefine::EVoiceType::Chain_Base, units[0]);
    if (voiceDelays.size() > 1 && voiceDelays[1] > 0)
        co_await WaitSeconds(voiceDelays[1]);
    if (units.size() >= 2) {
        // Presentation only: the engine's generator, never the battle's.
        const Ref<BattleUnit>& partner = units[Util::GetRandomInt(1, static_cast<int>(units.size()))];
        if (partner)
            HudLinks::PlayVoice(BattleDefine::EVoiceType::Chain_Resp, partner);
    }
    co_await WaitForAnimatorPlayEnd(topAnimator, TriggerOf(type));
    topAnimator->SetEnabled(false);
    // The members' pictures stay loaded, and on the device, until the battle ends and its loader gives them back: a
    // later chain of the same wardens shows them at once instead of decoding and uploading them again.
    root->SetActive(false);
}

Task UIBattleProChainCutin::_loadCutImages(std::vector<Ref<BattleUnit>> units)
{
    if (!loader)
        co_return;
    const int shown = std::min(static_cast<int>(units.size()), UnitImageCount);
    std::vector<std::string> ids(shown);
    for (int index = 0; index < shown; ++index)
        if (units[index])
            ids[index] = CutImageIdOf(*units[index]);
    // Loaded one after the other, the pictures kept the canvas shown and empty for a quarter of a second before the
    // band opened.
    co_await loader->LoadResourcesTogether(ids, BattleLoadKind::UIOvraCut);
    for (int index = 0; index < shown; ++index) {
        if (!imageAssetCtrls[index])
            continue;
        // A member without a picture shows none, rather than the one that an earlier chain left in her place.
        const Asset<ResourceImage> image = ids[index].empty() ? nullptr : HudLinks::Image(ids[index]);
        // The lead shows at once and her partners slide in a few frames later: each of their pictures decoded where
        // it was first drawn made that frame two or three times as long on the main thread.
        if (image)
            image->DecodeAhead();
        imageAssetCtrls[index]->SetImage(image);
    }
}

} // namespace VQX::Battle
