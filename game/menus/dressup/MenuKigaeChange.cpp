// The dress-up screen's changes of costume and accessories, the model change that shows them, and her voices.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/device/Input.h"
#include "game/core/define/HomeTypes.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Costume.h"
#include "game/data/master/tables/Voice.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "game/data/player/home/HomeVoice.h"
#include "game/data/player/wardrobe/UserCostumeSack.h"
#include "game/menus/dressup/KigaeCameras.h"
#include "game/menus/dressup/KigaeModelCtrl.h"
#include "game/menus/dressup/KigaeMotionCtrl.h"
#include "game/menus/dressup/MenuKigaeItemList.h"
#include "game/menus/dressup/MenuKigaeMain.h"
#include "game/menus/dressup/MenuKigaeProfile.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnAccessoryOffDialogWindow.h"

namespace VQX::Menu {
namespace {

constexpr int VoiceChannel = SoundManager::CH_VOICE;
constexpr const char* CharacterPrefix = "OVRA";
constexpr const char* CostumePrefix = "CST";

// A missing accessory and a missing master row both come back as null, so a caller has only the
// row to test.
std::shared_ptr<MASTER_DATA_ACCESSORY> AccessoryMaster(const std::shared_ptr<UserAccessoryData>& accessory)
{
    return accessory ? GameManager::GetMasterSack().GetAccessory(accessory->AccessoryMasterID()) : nullptr;
}

std::string KindOf(const std::shared_ptr<UserAccessoryData>& accessory)
{
    const auto row = AccessoryMaster(accessory);
    return row ? std::string(row->AccessoryKindID()) : std::string();
}

} // namespace

// Ids and model codes

int MenuKigaeMain::GetIdNoToID(const std::string& id)
{
    // Splits at the first underscore and parses the rest: "X_7" gives 7. An id without an
    // underscore, or with something behind it that is not a number, gives 0.
    const std::size_t separator = id.find('_');
    if (separator == std::string::npos)
        return 0;
    return Strings::ParseInt(std::string_view(id).substr(separator + 1)).value_or(0);
}

std::string MenuKigaeMain::_GetCostumeModelId(const std::shared_ptr<UserCostumeData>& costume)
{
    const auto row = costume ? GameManager::GetMasterSack().GetCostume(costume->CostumeMasterID()) : nullptr;
    return row ? std::string(row->ModelMasterID()) : std::string();
}

std::string MenuKigaeMain::_GetAccessoryModelId(const std::shared_ptr<UserAccessoryData>& accessory)
{
    const auto row = AccessoryMaster(accessory);
    return row ? std::string(row->ModelMasterID()) : std::string();
}

std::shared_ptr<MASTER_DATA_COSTUME> MenuKigaeMain::WornCostumeMaster() const
{
    return useCostumeData ? GameManager::GetMasterSack().GetCostume(useCostumeData->CostumeMasterID()) : nullptr;
}

// Fit is looked up by the worn costume's master id and the accessory's kind, not by the single
// accessory. Without a costume or without an accessory nothing counts as unfit.
bool MenuKigaeMain::IsNoFit(const std::shared_ptr<UserAccessoryData>& accessory) const
{
    return useCostumeData && accessory &&
           GameManager::GetMasterSack().IsAccessoryNoFitKind(useCostumeData->CostumeMasterID(), KindOf(accessory));
}

// Costume

void MenuKigaeMain::OnCostume(const std::string& label)
{
    const std::optional<int> userCostumeId = Strings::ParseInt(label);
    // The placeholder item of a screen without a character stands for nothing to change.
    if (IsBusy() || !userCostumeId || useCharId.empty())
        return;
    // The snapshot must be taken before useCostumeData and useAccessory are touched:
    // RestoreSnapshot goes back to it when saving fails, and ListRemovedSinceSnapshot compares
    // against it.
    oldCostume.SetData(useCostumeData, useAccessory);
    UserData& user = GameManager::GetUserData();
    useCostumeData = user.CostumeSack().GetDataById(*userCostumeId);
    if (useCostumeData)
        GameManager::RemoveNewItem(useCostumeData->UserCostumeID());

    // The list of the previous change is dropped here, so that CoroutineChangeModel reports only
    // what this change took off.
    removeAccessoryList.clear();
    if (!useCostumeData) {
        useAccessory = {};
    } else if (isAllChange) {
        // With this switch on, the costume brings its own accessories: each slot takes the one its
        // master row names, or is emptied. Nothing enters removeAccessoryList, so no removal
        // window follows.
        const auto row = WornCostumeMaster();
        for (int slot = 0; slot < ACCESSORY_MAX; ++slot) {
            const std::string masterId = row ? row->AccCostumeMasterID(slot) : std::string();
            useAccessory[static_cast<std::size_t>(slot)] =
                masterId.empty() ? nullptr : user.GetUserData_Accessory_ByMasterId(masterId);
        }
    } else {
        // Passing false keeps the method from listing anything itself; the comparison with the
        // snapshot lists the same accessories, and doing both would show each of them twice.
        RemoveNoFitAccessories(false);
        ListRemovedSinceSnapshot();
    }
    Start(LoadNowModel());
}

void MenuKigaeMain::RemoveNoFitAccessories(bool listRemoved)
{
    for (std::shared_ptr<UserAccessoryData>& slot : useAccessory) {
        if (!IsNoFit(slot))
            continue;
        // Listed before the slot is cleared, since afterwards the slot no longer holds the
        // accessory.
        if (listRemoved)
            removeAccessoryList.push_back(slot);
        slot = nullptr;
    }
}

// Every accessory worn before the change and not after it, in slot order.
void MenuKigaeMain::ListRemovedSinceSnapshot()
{
    for (const std::shared_ptr<UserAccessoryData>& before : oldCostume.accessorys) {
        if (!before)
            continue;
        // Compared by user accessory id and over all slots, so an accessory that only moved to
        // another slot counts as kept. With ids 5, 8 and none before and 8, none, none after, only
        // 5 is listed.
        const bool kept = std::ranges::any_of(useAccessory, [&before](const auto& now) {
            return now && now->UserAccessoryID() == before->UserAccessoryID();
        });
        if (!kept)
            removeAccessoryList.push_back(before);
    }
}

// Accessories

void MenuKigaeMain::OnAccessory(int index, const std::string& label)
{
    if (index < 0 || index >= ACCESSORY_MAX || IsBusy() || useCharId.empty())
        return;
    oldCostume.SetData(useCostumeData, useAccessory);
    const std::optional<int> userAccessoryId = Strings::ParseInt(label);
    const auto accessory =
        userAccessoryId ? GameManager::GetUserData().GetUserData_Accessory_ById(*userAccessoryId) : nullptr;
    if (accessory && itemList) {
        // One accessory of a kind.
        const int sameKind = itemList->IsEquipAccessoryKind(KindOf(accessory));
        if (sameKind >= 0)
            useAccessory[static_cast<std::size_t>(sameKind)] = nullptr;
    }
    useAccessory[static_cast<std::size_t>(index)] = accessory;
    if (accessory)
        GameManager::RemoveNewItem(accessory->UserAccessoryID());
    removeAccessoryList.clear();
    // The check runs after the new accessory is in place, so it covers that one too: if it does
    // not fit the worn costume, it is taken out again and listed. An accessory merely replaced in
    // its slot is not listed.
    RemoveNoFitAccessories(true);
    Start(LoadNowModel());
}

void MenuKigaeMain::OnAllChange(bool flag)
{
    isAllChange = flag;
}

// Applying a change

Task MenuKigaeMain::LoadNowModel()
{
    // The flag goes up before the first suspension and comes down both after a failed save and at
    // the normal end.
    isLoadModel = true;
    co_await NextFrame();

    // Saving comes before anything is shown: neither the item list nor the model has been touched
    // yet, so a failure needs only the members put back.
    const SaveFailure failure = SaveOutfit();
    if (failure != SaveFailure::None) {
        // What could not be kept is not shown as if it were.
        RestoreSnapshot();
        isLoadModel = false;
        co_await ReportFailedSave(failure);
        co_return;
    }

    const std::string unitCode = useCharId.value();
    const auto costumeRow = WornCostumeMaster();
    // Without a costume row the code is built from the character's: "OVRA_01" becomes "CST_01".
    const std::string cstCode = costumeRow ? std::string(costumeRow->ModelMasterID())
                                           : Strings::Replace(unitCode, CharacterPrefix, CostumePrefix);
    std::array<std::string, ACCESSORY_MAX> acsCodes;
    for (std::size_t slot = 0; slot < acsCodes.size(); ++slot)
        acsCodes[slot] = _GetAccessoryModelId(useAccessory[slot]);
    const int afterNum = motionCtrl ? motionCtrl->AfterMotionNum() : 0;
    const int afterIdx = afterNum > 0 ? Random::Range(0, afterNum) : 0;

    // The list gets the outfit only now that it is saved. The costume goes first, because
    // SetWearingAccessory refreshes the accessory page and tests the fit against the costume the
    // list holds.
    if (itemList) {
        itemList->SetSelectCostume(useCostumeData);
        const std::vector<std::shared_ptr<UserAccessoryData>> worn(useAccessory.begin(), useAccessory.end());
        itemList->SetWearingAccessory(&worn);
    }
    co_await ChangeMode(unitCode, cstCode, fmt::format("cc_{:04}_anim", useCharIndex), afterIdx, acsCodes);
    isLoadModel = false;
}

// Only the shown character's entries of the working copy change; a failure leaves the file as it was.
SaveFailure MenuKigaeMain::SaveOutfit() const
{
    // The text "0" is written for no costume and for an empty slot.
    const auto idText = [](const auto& record, auto idOf) { return record ? std::to_string(idOf(*record)) : "0"; };
    const std::string costumeId = idText(useCostumeData, [](const UserCostumeData& c) { return c.UserCostumeID(); });
    std::array<std::string, ACCESSORY_MAX> accessoryIds;
    for (std::size_t slot = 0; slot < accessoryIds.size(); ++slot)
        accessoryIds[slot] = idText(useAccessory[slot], [](const UserAccessoryData& a) { return a.UserAccessoryID(); });
    const std::string characterId = useCharId.value();
    return PlayerFiles::UpdateWorkingCopy([characterId, costumeId, accessoryIds](PrefsData::DATA_USER& player) {
        for (ResponseUserCharacterEquipData& entry : player.character_list) {
            if (entry.character_master_id != characterId)
                continue;
            entry.equip_user_costume_id = costumeId;
            entry.equip_user_accessory_id01 = accessoryIds[0];
            entry.equip_user_accessory_id02 = accessoryIds[1];
            entry.equip_user_accessory_id03 = accessoryIds[2];
        }
    });
}

void MenuKigaeMain::RestoreSnapshot()
{
    // The records are looked up again by id instead of reusing the snapshot's pointers; one that
    // is no longer found leaves its place empty.
    UserData& user = GameManager::GetUserData();
    useCostumeData =
        oldCostume.costumeData ? user.CostumeSack().GetDataById(oldCostume.costumeData->UserCostumeID()) : nullptr;
    for (std::size_t slot = 0; slot < useAccessory.size(); ++slot) {
        const auto& before = oldCostume.accessorys[slot];
        useAccessory[slot] = before ? user.GetUserData_Accessory_ById(before->UserAccessoryID()) : nullptr;
    }
    removeAccessoryList.clear();
}

Task MenuKigaeMain::ChangeMode(std::string unitCode, std::string cstCode, std::string motionCode, int afterIdx,
                               std::array<std::string, ACCESSORY_MAX> acsCodes)
{
    // The scene's step is remembered and set to Dialog_Open for the length of the change; while it
    // stands there, OnModel turns touches away, since it accepts RequestWait only.
    const MenuSceneCtrl::EStep step = ctrl ? ctrl->Step() : MenuSceneCtrl::EStep::RequestWait;
    if (ctrl)
        ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    const Ref<MenuSceneCtrl> root = ctrl;
    // Puts the step back on every way out, also when the coroutine is destroyed halfway. It holds
    // the controller, not this object, and does nothing if the controller is gone.
    const ScopeExit restoreStep([root, step] {
        if (root)
            root->SetStep(step);
    });
    if (profile) {
        profile->SetActive(true);
        profile->SetData(unitCode);
    }
    if (modelCtrl) {
        // The model controller is handed CoroutineChangeModel as a callback; through the Ref it
        // yields an empty task if this screen is gone by then.
        co_await modelCtrl->ChangeModel(
            unitCode, cstCode, motionCode, afterIdx, acsCodes[0], acsCodes[1], acsCodes[2],
            [self = Ref<MenuKigaeMain>(this)]() -> Task { return self ? self->CoroutineChangeModel() : Task{}; });
    }
    // A model built while paused stands as still as the screen.
    if (isStop && modelCtrl)
        modelCtrl->SetStop(true);
    if (afterIdx >= 0)
        PlayCurrentMotionVoice();
}

Task MenuKigaeMain::CoroutineChangeModel()
{
    if (removeAccessoryList.empty())
        co_return;
    co_await GameManager::CreateAccessoryOffWindow({.title = MenuText("ACCESSORY_OFF_DLG_TITLE"),
                                                    .text = MenuText("ACCESSORY_OFF_DLG_TEXT"),
                                                    .accessoryList = removeAccessoryList});
}

// Voices and motions

void MenuKigaeMain::PlayVoice(const std::string& cue)
{
    // All tests come before the stop below, so a cue that the bank lacks leaves the voice now
    // playing untouched.
    if (cue.empty() || voiceBankName.empty() || !SoundManager::HasCueByBank(voiceBankName, cue))
        return;
    SoundManager::StopSound(VoiceChannel);
    nowPlayVoiceId = SoundManager::PlaySound(voiceBankName, cue, VoiceChannel, false);
    if (isStop && nowPlayVoiceId >= 0)
        SoundManager::Pause(nowPlayVoiceId, true);
    const KigaeMotionDetail* motion = motionCtrl ? motionCtrl->CurrentMotionInfo() : nullptr;
    if (modelCtrl && motionCtrl) {
        modelCtrl->StartSynch(nowPlayVoiceId, motionCtrl->VoiceLipScale(),
                              motion ? motion->lipType : AvatarLipsynch::LipType::Smile);
    }
}

void MenuKigaeMain::PlayCurrentMotionVoice()
{
    if (const KigaeMotionDetail* motion = motionCtrl ? motionCtrl->CurrentMotionInfo() : nullptr)
        PlayVoice(motion->motionVoice);
}

void MenuKigaeMain::OnPose()
{
    // Without a character there is no motion to step through.
    if (!motionCtrl || motionCtrl->IsMotionPlay() || useCharId.empty())
        return;
    InitPosePosition();
    // The motion starts first, because PlayCurrentMotionVoice takes the voice from the motion
    // controller's current motion.
    motionCtrl->StartMotionAfter(pauseMotionIndex, {});
    const int count = motionCtrl->AfterMotionNum();
    // Steps through the after-motions in order and wraps: of 5, index 4 is followed by 0. The test
    // for a count above 0 keeps the remainder from dividing by zero.
    pauseMotionIndex = count > 0 ? (pauseMotionIndex + 1) % count : pauseMotionIndex + 1;
    PlayCurrentMotionVoice();
}

void MenuKigaeMain::OnModel()
{
    if (!motionCtrl || motionCtrl->IsMotionPlay() || isStop || useCharId.empty())
        return;
    if (!ctrl || ctrl->Step() != MenuSceneCtrl::EStep::RequestWait)
        return;
    const Ref<MenuStatusBar> bar = ctrl->StatusBar();
    if (bar && bar->JumpMenu() && bar->JumpMenu()->IsOpen())
        return;
    const Vector2 pointer = Input::PointerPosition();
    if (KigaeCameraCtrl::IsUIHit({pointer.x, pointer.y, 0}))
        return;
    const int touches = motionCtrl->TouchMotionNum();
    // A touch motion, if there is one, brings its own voice; the character's touch voice from the
    // master data is used only when there is none.
    if (touches > 0) {
        motionCtrl->StartMotionTouch(Random::Range(0, touches), {});
        PlayCurrentMotionVoice();
        return;
    }
    if (const auto voice =
            GameManager::GetPlayVoiceMaster(useCharId.value(), GameDefine::EHomeVoiceEventTiming::CharacterTouch))
        PlayVoice(voice->VoiceMasterID());
}

} // namespace VQX::Menu
