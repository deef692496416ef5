/*
 * Turns one loaded motion asset into two animator controllers, one for the unit and one for the
 * camera, and answers questions about its clips. The controllers are made on demand: a getter that
 * finds its own missing calls Construct, which fetches the asset and fills whatever is still
 * empty. The const queries never trigger this, so they return their fallbacks until Construct has
 * found the asset. Destroy empties the store but keeps the motion id, so a later getter call
 * builds it again.
 */
#include "game/battle/units/BattleUnitAnimStore.h"

#include "engine/animation/AnimatorController.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/battle/units/BattleUnitAssets.h"

namespace VQX::Battle {
namespace {

// The enum value is the index the asset uses: Unit is 0 and Camera is 1.
int IndexOf(BattleUnitAnimStore::ECtrlType ct)
{
    return static_cast<int>(ct);
}

} // namespace

void BattleUnitAnimStore::Construct()
{
    // A failed lookup leaves animRes empty, so the next call tries again and the store recovers
    // once the asset is loaded.
    if (!animRes) {
        animRes = BattleUnitAssets::Loaded(motionMasterId).As<OstrelAnimatorOverrideController>();
    }
    if (!animRes)
        return;
    if (!unitAnimCtrl)
        unitAnimCtrl = animRes->InstantiateFromIndex(IndexOf(ECtrlType::Unit));
    if (!cameraAnimCtrl)
        cameraAnimCtrl = animRes->InstantiateFromIndex(IndexOf(ECtrlType::Camera));
}

void BattleUnitAnimStore::Destroy()
{
    // Both controllers are dropped before the asset they were instantiated from.
    unitAnimCtrl = {};
    cameraAnimCtrl = {};
    animRes = {};
}

Asset<AnimatorController> BattleUnitAnimStore::UnitAnimCtrl()
{
    if (!unitAnimCtrl)
        Construct();
    return unitAnimCtrl;
}

Asset<AnimatorController> BattleUnitAnimStore::CameraAnimCtrl()
{
    if (!cameraAnimCtrl)
        Construct();
    return cameraAnimCtrl;
}

std::string BattleUnitAnimStore::GetOverrideClipName(std::string_view originalClipName, ECtrlType ct) const
{
    return animRes ? animRes->GetOverrideClipNameFromOriginalClipName(originalClipName, IndexOf(ct)) : std::string();
}

int BattleUnitAnimStore::GetOverrideClipNameHash(int originalClipNameHash, ECtrlType ct) const
{
    return animRes ? animRes->GetOverrideClipNameHashFromOriginalClipHash(originalClipNameHash, IndexOf(ct)) : 0;
}

float BattleUnitAnimStore::GetOverrideClipLen(std::string_view originalClipName, ECtrlType ct) const
{
    return animRes ? animRes->GetOverrideClipLenFromOriginalClipName(originalClipName, IndexOf(ct)) : 0;
}

bool BattleUnitAnimStore::IsValidAnimClip(std::string_view originalClipName, ECtrlType ct) const
{
    return animRes && animRes->IsValidAnimClip(originalClipName, IndexOf(ct));
}

bool BattleUnitAnimStore::IsValidAnimClip(int originalClipNameHash, ECtrlType ct) const
{
    return animRes && animRes->IsValidAnimClip(originalClipNameHash, IndexOf(ct));
}

int BattleUnitAnimStore::GetFlag(ECtrlType ct) const
{
    return animRes ? animRes->GetFlag(IndexOf(ct)) : 0;
}

float BattleUnitAnimStore::GetFParam(ECtrlType ct, int no) const
{
    return animRes ? animRes->GetFParam(IndexOf(ct), no) : 0;
}

} // namespace VQX::Battle
