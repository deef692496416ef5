/*
 * Chooses where the command phase's cameras stand and gives the battle camera its system
 * controller. SetupCmdInputCamera first has createCamSysAnimatorCotroller install the controller,
 * then looks up a parameter row and turns it into a pose. Both row lookups fall back to the first
 * row, so a null row means that the list is empty.
 */
#include "game/battle/stage/BattleCmdInputParam.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDecoder.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleUnit.h"

#include <algorithm>

namespace VQX::Battle {
namespace {

constexpr const char* DefaultSysCamera = "scam_00";
// The camera set's entry that the system camera plays.
constexpr int SysCameraEntry = 1;

// The result points into the caller's vector, so it holds only until that vector changes. With
// rows "a" and "b", the key "c" gives row "a".
template <class Row, class Key>
const Row* RowOrFirst(const std::vector<Row>& rows, const Key& key)
{
    if (rows.empty())
        return nullptr;
    const auto found = std::ranges::find(rows, key, &Row::code);
    return found == rows.end() ? &rows.front() : &*found;
}

} // namespace

ENGINE_DATA_ASSET(BattleCmdInputParam, "BattleCmdInputParam");

void BattleCmdInputParam::CharaRenderParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, ofs_posx0, ofs_posy0, ofs_posz0, ofs_rotx0, ofs_roty0, ofs_rotz0, ofs_posx1, ofs_posy1,
           ofs_posz1, ofs_rotx1, ofs_roty1, ofs_rotz1, fov);
}

void BattleCmdInputParam::CmdInputCamera::ListFields(Fields& fields)
{
    FIELDS(fields, code, posx, posy, posz, rotx, roty, rotz);
}

void BattleCmdInputParam::ListFields(Fields& fields)
{
    FIELDS(fields, charaRenderParamList, cmdInputCamList);
}

const BattleCmdInputParam::CmdInputCamera*
BattleCmdInputParam::GetcmdInputParam_InputCamera(std::string_view inputCameraID) const
{
    return RowOrFirst(cmdInputCamList, inputCameraID);
}

const BattleCmdInputParam::CharaRenderParam*
BattleCmdInputParam::GetCmdInputParam_CharaRender(const BattleUnit* unit) const
{
    // A unit without data has no master id to search for, so it goes straight to the first row.
    if (!unit || !unit->DataPtr())
        return charaRenderParamList.empty() ? nullptr : &charaRenderParamList.front();
    return RowOrFirst(charaRenderParamList, unit->Data().CharacterMasterID());
}

void createCamSysAnimatorCotroller(BattleCameraCtrl* camera, const BattleResourceLoader* loader,
                                   const std::string& sysCamID)
{
    if (!camera || !loader)
        return;
    const std::string id = sysCamID.empty() ? DefaultSysCamera : sysCamID;
    const Asset<OstrelAnimatorOverrideController> set = loader->GetPrefab<OstrelAnimatorOverrideController>(id);
    if (!set)
        return;
    const Asset<AnimatorController> current = camera->GetSysAnimatorController();
    // A set whose name the current controller already bears is not instantiated again, and the
    // flags from the earlier call stay.
    if (current && current->Name() == set->Name())
        return;
    Asset<AnimatorController> made = set->InstantiateFromIndex(SysCameraEntry);
    if (!made)
        return;
    if (current)
        made->SetName(set->Name());
    camera->SetSysAnimatorController(made);
    // The flags count from 0 but the clips from 1: flag 0 tells whether "_bse_01" is valid for the
    // system camera's entry, flag 3 whether "_bse_04" is.
    std::array<bool, 4> isValidBase{};
    for (int i = 0; i < 4; ++i)
        isValidBase[static_cast<std::size_t>(i)] =
            set->IsValidAnimClip(fmt::format("_bse_{:02}", i + 1), SysCameraEntry);
    camera->SetSysCameraFlags(isValidBase);
}

std::optional<CameraPose> SetupCmdInputCamera(BattleCameraCtrl* camera, const BattleResourceLoader* loader,
                                              const Resource* cmdCamParam, const std::string& defaultCameraID,
                                              const std::string& inputCameraID)
{
    // This runs before the parameters are looked at, so the system camera is set up even when no
    // pose is returned.
    createCamSysAnimatorCotroller(camera, loader, defaultCameraID);
    // The cast gives null both for a missing resource and for one of another type, and either way
    // the caller gets no pose.
    const auto* param = dynamic_cast<const BattleCmdInputParam*>(cmdCamParam);
    const BattleCmdInputParam::CmdInputCamera* row =
        param ? param->GetcmdInputParam_InputCamera(inputCameraID) : nullptr;
    if (!row)
        return std::nullopt;
    return CameraPose{.position = {row->posx, row->posy, row->posz}, .eulerDegrees = {row->rotx, row->roty, row->rotz}};
}

} // namespace VQX::Battle
