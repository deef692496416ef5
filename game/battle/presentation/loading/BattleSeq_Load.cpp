/*
 * Carries out a sequence step that brings in a motion or cut-in pictures while the sequence is
 * running. UpdateFCMD picks the codes from the acting unit and, where the registry lacks them,
 * starts a task on that unit and answers AsynPlay. The task's handle waits in waitObject until
 * GetWaitObject hands it to the caller. LoadTask then loads the codes one after the other through
 * the registry; a motion is also applied to the unit and unloaded again.
 */
#include "game/battle/presentation/loading/BattleSeq_Load.h"

#include "engine/base/KindList.h"
#include "engine/base/Log.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattlePerformance.h"
#include "game/battle/units/BattleUnit.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX::Battle {
namespace {

using Motion = BtlPartyCharaDesc::EMotionType;
using Type = BattleSeq_Load::ELoadType;

// Added to a card's image id to form its load code: an id "X" is loaded and looked up as "X_C".
constexpr const char* CutSuffix = "_C";

// Decides both the kind LoadTask asks the registry for and whether the result is applied to the
// unit, so a new motion type has to be listed here as well as in UpdateFCMD.
bool IsMotion(Type type)
{
    return type == Type::Anim_Entry || type == Type::Anim_Victory || type == Type::Anim_Skill ||
           type == Type::Anim_Chain;
}

void WarnNoResource(const std::string& bundle, const std::string& asset)
{
    Log::Warning("BattleSeq_Load: no resource.bundleName={0},assetName={1}", bundle, asset);
}

// The cut-in picture's load code of a card: none for a card without a picture.
std::string CutCodeOf(const std::string& cardPicture)
{
    // The bundle name is built only as a test here; the code itself comes from the image id below.
    if (cardPicture.empty() || UIDefine::CreateUnitCutBundleName(cardPicture).empty())
        return {};
    const std::string asset = UIDefine::CreateUnitCutImageId(cardPicture);
    return asset.empty() ? std::string() : asset + CutSuffix;
}

// The picture is there when the registry finds it, or one of the resident icons it falls back to.
bool IsPictureFound(const std::string& code)
{
    // Without a registry the picture counts as not found, so the caller still starts a load task,
    // which then skips the load.
    const BattleResourceLoader* loader = ShowLinks::Registry();
    return loader && loader->GetResourceImagePrefab(code);
}

} // namespace

ENGINE_KIND(BattleSeq_Base, BattleSeq_Load, "Load");

void BattleSeq_Load::ListFields(Fields& fields)
{
    BattleSeq_Base::ListFields(fields);
    FIELDS(fields, loadType);
}

BattleSeq_Base::EUpdateResult BattleSeq_Load::UpdateFCMD(Ref<BattleObject> source, float /*curTime*/)
{
    const Ref<BattleUnit> unit = source.As<BattleUnit>();
    // A source that is no unit, or a type past Anim_Chain, the last enumerator, ends the step at
    // once so that the sequence goes on.
    if (!unit || static_cast<int>(loadType) > static_cast<int>(Type::Anim_Chain))
        return EUpdateResult::Ok;
    const BtlPartyCharaDesc& data = unit->Data();
    switch (loadType) {
    case Type::Anim_Entry:
        return LoadMotion(unit, data.GetMotionID(Motion::Entry));
    case Type::Anim_Victory:
        return LoadMotion(unit, data.GetMotionID(Motion::Victory));
    case Type::Anim_Chain:
        return LoadMotion(unit, data.GetMotionID(Motion::Chain));
    case Type::Anim_Skill:
        // The skill's motion comes from the unit's current work and not from its party data;
        // without that work the code is empty.
        return LoadMotion(unit, unit->FCMDWork() ? unit->FCMDWork()->skillMotionMasterId : std::string());
    case Type::Sprite_Ohgi:
        return LoadOhgiPicture(unit);
    case Type::Sprite_Chain:
        return LoadChainPictures(unit);
    }
    return EUpdateResult::Ok;
}

BattleSeq_Base::EUpdateResult BattleSeq_Load::LoadMotion(const Ref<BattleUnit>& unit, const std::string& code)
{
    std::string bundle, asset;
    // Fills in both names, but only the asset name is used from here on: it is the code for the
    // lookup, the load and the animator setup.
    if (!BattleDefine::CreateMotionBundle(code, bundle, asset) || bundle.empty() || asset.empty()) {
        WarnNoResource(bundle, asset);
        return EUpdateResult::Ok;
    }
    const BattleResourceLoader* loader = ShowLinks::Registry();
    // A motion the registry holds already is applied in this same call, and the sequence has
    // nothing to wait for.
    if (loader && loader->GetPrefab<OstrelAnimatorOverrideController>(asset)) {
        unit->SetupAnimCtrl(asset, true);
        return EUpdateResult::Ok;
    }
    // Fills slot 0 only; the other three names stay empty and LoadTask passes over them.
    StartLoad(unit, {asset});
    return EUpdateResult::AsynPlay;
}

BattleSeq_Base::EUpdateResult BattleSeq_Load::LoadOhgiPicture(const Ref<BattleUnit>& unit)
{
    const std::string code = CutCodeOf(unit->CardPictureMasterID());
    if (code.empty()) {
        WarnNoResource(UIDefine::CreateUnitCutBundleName(unit->CardPictureMasterID()), code);
        return EUpdateResult::Ok;
    }
    if (IsPictureFound(code))
        return EUpdateResult::Ok;
    StartLoad(unit, {code});
    return EUpdateResult::AsynPlay;
}

// Slot 0 is the unit's own picture, slots 1-3 those of the chain's members; a picture found already stays empty.
BattleSeq_Base::EUpdateResult BattleSeq_Load::LoadChainPictures(const Ref<BattleUnit>& unit)
{
    Names names;
    const auto& perf = unit->PerfReq();
    const std::shared_ptr<BattleOrder> order = perf ? perf->Order : nullptr;
    // Slot n reads chainUnits[n - 1]. With two members, slots 1 and 2 take entries 0 and 1, and
    // slot 3 fails the size test and stays empty.
    for (int slot = 0; slot < ChainSlots; ++slot) {
        std::string picture;
        if (slot == 0)
            picture = unit->CardPictureMasterID();
        else if (order && slot - 1 < static_cast<int>(order->chainUnits.size()) && order->chainUnits[slot - 1])
            picture = order->chainUnits[slot - 1]->CardPictureMasterID();
        const std::string code = CutCodeOf(picture);
        if (!code.empty() && !IsPictureFound(code))
            names[slot] = code;
    }
    // Runs even when all four names are empty; the task then skips each slot and ends without
    // loading.
    StartLoad(unit, names);
    return EUpdateResult::AsynPlay;
}

void BattleSeq_Load::StartLoad(const Ref<BattleUnit>& unit, Names names)
{
    // The type is read now and passed by value. LoadTask is static and works on its own copies, so
    // it does not touch this step while it is suspended.
    waitObject = unit->Start(LoadTask(unit, std::move(names), IsMotion(loadType)));
}

bool BattleSeq_Load::GetWaitObject(Ref<BattleObject> /*source*/, TaskHandle& obj)
{
    // Hands the handle over once: a second call without a new load gives an empty handle and
    // false.
    obj = std::exchange(waitObject, {});
    return static_cast<bool>(obj);
}

// On-demand motions are applied and then forgotten; cut-in pictures stay registered until the cut-in lets them go.
Task BattleSeq_Load::LoadTask(Ref<BattleUnit> unit, Names names, bool isMotion)
{
    const BattleLoadKind kind = isMotion ? BattleLoadKind::Motion : BattleLoadKind::UIOvraCut;
    for (const std::string& name : names) {
        if (name.empty())
            continue;
        // The registry is asked for again at each use and not kept across a wait, since it may be
        // gone when the task resumes.
        if (BattleResourceLoader* loader = ShowLinks::Registry())
            co_await loader->LoadResourceCoroutineSingle(name, kind, {});
        if (!isMotion || !unit)
            continue;
        // What the setup returns is stored with the unit's work before the registry unloads the
        // motion below, so the work still holds it afterwards.
        if (auto store = unit->SetupAnimCtrl(name, true); store && unit->FCMDWork())
            unit->FCMDWork()->loadedAnimStore.push_back(std::move(store));
        if (BattleResourceLoader* loader = ShowLinks::Registry())
            co_await loader->UnloadResourceCoroutineSingle(name, BattleLoadKind::Motion);
    }
}

} // namespace VQX::Battle
