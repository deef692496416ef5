/*
 * Turns the hand-over record of a battle into registry entries. `RegisterFromBattleData` walks the
 * parties, the waves and the fixed assets; the methods for characters, supports and enemies split
 * each of them into codes; the methods for a single kind turn a code into a bundle and an asset
 * name and pass these to `RegisterImpl`. The wave mask travels down through these calls and
 * decides when an element is needed. The resident extras must come last, because their conditions
 * ask which models are already registered.
 */
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Texture.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/presentation/loading/BattleCommonResource.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/units/BattleVoices.h"
#include "game/core/define/AvatarBundles.h"
#include "game/core/save/TutorialState.h"
#include "game/resources/ResourceImage.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/toolkit/UIDefine.h"

// What the hand-over record of a battle enters in the registry: every character, support card and enemy, the
// navigator, the common sounds, the HUD's scenes, the background and the resident extra assets.
namespace VQX::Battle {
namespace {

using Chara = BtlPartyCharaDesc;
using Motion = Chara::EMotionType;
using Sound = Chara::ESoundType;
using Costume = Chara::ECostumeType;

// -1 has every bit set, so it matches the bit of any wave; 0 matches none.
constexpr int EveryWave = -1;
constexpr int OnDemand = 0;
constexpr const char* CommonResourceCode = "btlcmnres";
constexpr const char* DefaultSystemCamera = "scam_00";
constexpr const char* RaidNavigator = "SCHR_0014";
constexpr std::string_view CardPrefix = "CARD_";

// The HUD's scenes that are loaded when a window or cut-in first needs them.
constexpr std::array OnDemandHudScenes = {
    BattleDefine::SCENENAME_UI_CHAIN,         BattleDefine::SCENENAME_UI_OHGI,
    BattleDefine::SCENENAME_UI_SUPPORT,       BattleDefine::SCENENAME_UI_ENEMYDETAIL,
    BattleDefine::SCENENAME_UI_SUPPORTDETAIL, BattleDefine::SCENENAME_UI_PLAYERDETAIL,
    BattleDefine::SCENENAME_UI_RETIRE_WINDOW, BattleDefine::SCENENAME_UI_QUESTDETAIL_WINDOW,
    BattleDefine::SCENENAME_UI_BOSSDETAIL,
};

// Leaves out the body, which a player's character registers through `RegisterAvatarUnit` together
// with hair and face.
constexpr std::array EquipCostumes = {Costume::Acs1, Costume::Acs2, Costume::Acs3, Costume::Wep};
constexpr std::array AllCostumes = {Costume::Body, Costume::Acs1, Costume::Acs2, Costume::Acs3, Costume::Wep};

// Relies on the skill enumerators following `Skill0` without gaps: k = 2 gives the value of
// `Skill0` plus 2. The index is not checked, so the caller keeps it within the skill count.
Motion SkillMotion(int k)
{
    return static_cast<Motion>(static_cast<int>(Motion::Skill0) + k);
}

Sound SkillSound(int k)
{
    return static_cast<Sound>(static_cast<int>(Sound::Skill0) + k);
}

bool IsModelRegistered(const BattleResourceLoader& loader, const std::string& code)
{
    return loader.IndexOf(code, BattleLoadKind::Model) >= 0;
}

} // namespace

// Codes that contain one of the two markers anywhere are passed over silently, like an empty code.
void BattleResourceLoader::RegisterSequence(const std::string& code, int waveBits)
{
    if (code.empty() || Strings::Contains(code, "SEQDEF_") || Strings::Contains(code, "SEQSYS_"))
        return;
    std::string bundle, asset;
    BattleDefine::CreateSequenceBundle(code, bundle, asset);
    RegisterImpl(BattleLoadKind::Sequence, code, bundle, asset, AssetType::Of<BattleSeqAsset>(), {}, waveBits, false);
}

void BattleResourceLoader::RegisterModel(const std::string& code, int waveBits)
{
    if (code.empty())
        return;
    std::string bundle, asset;
    BattleDefine::CreateModelBundle(code, bundle, asset);
    RegisterImpl(BattleLoadKind::Model, code, bundle, asset, AssetType::Of<Template>(), "prefab", waveBits, false);
}

// The entry is filed under the asset name that the code resolves to, not under the code itself, so
// a lookup needs that name. A code that yields no bundle name registers nothing.
void BattleResourceLoader::RegisterMotion(const std::string& code, int waveBits)
{
    std::string bundle, asset;
    if (code.empty() || !BattleDefine::CreateMotionBundle(code, bundle, asset))
        return;
    RegisterImpl(BattleLoadKind::Motion, asset, bundle, asset, AssetType::Of<OstrelAnimatorOverrideController>(), {},
                 waveBits, false);
}

// The scene is optional and entered only if its bundle exists. The motion of the same code is
// entered either way, so callers need no separate call for it.
void BattleResourceLoader::RegisterCutScene(const std::string& code, int waveBits)
{
    if (code.empty())
        return;
    std::string bundle, asset;
    if (BattleDefine::CreateCutsceneBundle(code, bundle, asset) && AssetBundleManager::ExistsAssetBundle(bundle))
        RegisterSceneFromBundle(bundle, asset, waveBits, false);
    RegisterMotion(code, waveBits);
}

// The bundle name is in lower case and the file name in upper case, while the key keeps the code
// as given: "Se_Abc" is filed as "Se_Abc", with bundle "sound/se_abc" and asset "SE_ABC.acb". A
// bank without a bundle is skipped without a message.
void BattleResourceLoader::RegisterSound(const std::string& code, int waveBits)
{
    if (code.empty())
        return;
    const std::string bundle = "sound/" + Strings::ToLower(code);
    if (!AssetBundleManager::ExistsAssetBundle(bundle))
        return;
    RegisterImpl(BattleLoadKind::Sound, code, bundle, Strings::ToUpper(code) + ".acb", AssetType::Of<TextAsset>(), {},
                 waveBits, false);
}

// A unit's, a support card's or the navigator's voice bank that is named but not shipped leaves that voice silent for
// the whole battle, so it is said; the effect banks of units and motions are optional and stay unsaid.
void BattleResourceLoader::RegisterVoice(const std::string& code, int waveBits)
{
    // Only warns; the call below then skips the missing bank. An empty code means that no voice
    // was named, so nothing is logged for it.
    if (!code.empty() && !AssetBundleManager::ExistsAssetBundle("sound/" + Strings::ToLower(code)))
        Log::Warning("not exists voice bank. name={0}", code);
    RegisterSound(code, waveBits);
}

// A code without the card prefix has no card picture and is dropped silently, whereas a card whose
// bundle is absent is logged as an error. The key is the image ID, not the card code.
void BattleResourceLoader::RegisterUnitCardSprite(const std::string& code, int waveBits)
{
    if (code.empty() || !Strings::Contains(code, CardPrefix))
        return;
    const std::string bundle = UIDefine::CreateUnitCardBundleName(UIDefine::EUnitCardImageType::Icon, code);
    if (!AssetBundleManager::ExistsAssetBundle(bundle)) {
        Log::Error("not exists assetbundle. name={0}", bundle);
        return;
    }
    const std::string image = UIDefine::CreateUnitCardImageID(UIDefine::EUnitCardImageType::Icon, code);
    RegisterImpl(BattleLoadKind::UIOvraIcon, image, bundle, image, AssetType::Of<ResourceImage>(), {}, waveBits, false);
}

void BattleResourceLoader::RegisterUnitCutSprite(const std::string& code, int waveBits)
{
    if (code.empty() || !Strings::Contains(code, CardPrefix))
        return;
    const std::string bundle = UIDefine::CreateUnitCutBundleName(code);
    if (!AssetBundleManager::ExistsAssetBundle(bundle)) {
        Log::Warning("not exists assetbundle. name={0}", bundle);
        return;
    }
    // The suffix is part of both the key and the asset name, so a lookup has to include it.
    const std::string image = UIDefine::CreateUnitCutImageId(code) + "_C";
    RegisterImpl(BattleLoadKind::UIOvraCut, image, bundle, image, AssetType::Of<ResourceImage>(), {}, waveBits, false);
}

// Does not test for an empty code; the caller does that. Only the icon follows `waveBits`, while
// the cut-in picture is entered on demand whatever is passed.
void BattleResourceLoader::RegisterSupportSprite(const std::string& code, int waveBits)
{
    const std::string iconBundle = UIDefine::CreateSupportCardBundleName(UIDefine::ESupportCardImageType::Icon, code);
    const std::string icon = UIDefine::CreateSupportCardImageID(UIDefine::ESupportCardImageType::Icon, code);
    RegisterImpl(BattleLoadKind::UISupIcon, icon, iconBundle, icon, AssetType::Of<ResourceImage>(), {}, waveBits,
                 false);
    const std::string cut = UIDefine::CreateSupportCutImageId(code);
    RegisterImpl(BattleLoadKind::UISupCut, cut, UIDefine::CreateSupportCutBundleName(code), cut,
                 AssetType::Of<ResourceImage>(), {}, OnDemand, false);
}

void BattleResourceLoader::RegisterSceneBG(const std::string& code, int waveBits)
{
    std::string bundle, asset;
    BattleDefine::CreateBackgroundBundle(code, bundle, asset);
    RegisterSceneFromBundle(bundle, asset, waveBits, true);
}

// Registers the parts of the costume, then the hair and face of the character. The two parameter
// records may be missing independently: without the costume's, hair and face are still entered
// with an empty hair type; without the character's, the costume parts are entered but hair and
// face are not.
void BattleResourceLoader::RegisterAvatarUnit(const BattleData& battle, const std::string& unitId,
                                              const std::string& costumeId, int waveBits)
{
    if (costumeId.empty())
        return;
    std::string bundle, asset;
    if (unitId.empty()) {
        // A bare sword: an enemy without a character.
        if (costumeId.starts_with("SWD") && BattleDefine::CreateSwordBundle(costumeId, "", bundle, asset))
            RegisterImpl(BattleLoadKind::Model, asset, bundle, asset, AssetType::Of<Template>(), {}, waveBits, false);
        return;
    }
    const auto unitParam = battle.GetAvatarUnitParam(BattleDefine::CreateAvatarUnitId(unitId));
    const auto equipParam = battle.GetAvatarEquipParam(BattleDefine::CreateAvatarEquiId(costumeId));
    std::string hairType;
    if (equipParam) {
        // The costume has a say in the hair model, so this must be read before the hair bundle is
        // named below.
        hairType = equipParam->GetHairType(unitId);
        RegisterEquipParts(unitParam.Get(), *equipParam, unitId, waveBits);
    }
    if (!unitParam)
        return;
    if (BattleDefine::CreateHairBundle(unitParam->hairModelId, 0, hairType, bundle, asset))
        RegisterImpl(BattleLoadKind::Model, asset, bundle, asset, AssetType::Of<Template>(), {}, waveBits, false);
    if (BattleDefine::CreateFaceBundle(unitParam->faceModelId, 0, bundle, asset))
        RegisterImpl(BattleLoadKind::Model, asset, bundle, asset, AssetType::Of<Template>(), {}, waveBits, false);
}

// Like `RegisterAvatarUnit` but without hair and face, for the slots that only add parts to a
// character whose body is registered separately.
void BattleResourceLoader::RegisterAvatarEquip(const BattleData& battle, const std::string& unitId,
                                               const std::string& equipId, int waveBits)
{
    if (unitId.empty() || equipId.empty())
        return;
    const auto unitParam = battle.GetAvatarUnitParam(BattleDefine::CreateAvatarUnitId(unitId));
    if (const auto equipParam = battle.GetAvatarEquipParam(BattleDefine::CreateAvatarEquiId(equipId)))
        RegisterEquipParts(unitParam.Get(), *equipParam, unitId, waveBits);
}

// A costume can hold several sets of parts, and the character's ID selects one. An index outside
// the list registers nothing: with 3 sets, both -1 and 3 return early.
void BattleResourceLoader::RegisterEquipParts(const OstrelAvatarUnitParam* unitParam,
                                              const OstrelAvatarEquipParam& equipParam, const std::string& unitId,
                                              int waveBits)
{
    using ModelType = OstrelAvatarEquipParam::ModelType;
    // Only dresses depend on the body pattern; a character without parameters gets pattern 0.
    const int bodyPattern = unitParam ? static_cast<int>(unitParam->bodyPattern) : 0;
    const int set = equipParam.GetPartsIndexFromUnitId(unitId);
    if (set < 0 || set >= static_cast<int>(equipParam.partsHolderList.size()))
        return;
    for (const auto& part : equipParam.partsHolderList[set].partsList) {
        std::string bundle, asset;
        bool isNamed = false;
        switch (part.modelType) {
        case ModelType::Dress:
            isNamed = BattleDefine::CreateDressBudle(part.modelID, bodyPattern, part.modelFotter, bundle, asset);
            break;
        case ModelType::Sword:
            isNamed = BattleDefine::CreateSwordBundle(part.modelID, part.modelFotter, bundle, asset);
            break;
        case ModelType::Accessory:
            isNamed = BattleDefine::CreateAccessoryBundle(part.modelID, part.modelFotter, bundle, asset);
            break;
        }
        // Also skips a part whose model type matches none of the cases, since the flag then stays
        // false.
        if (!isNamed)
            continue;
        RegisterImpl(BattleLoadKind::Model, asset, bundle, asset, AssetType::Of<Template>(), {}, waveBits, false);
        // Zero is a valid swap index; only a negative one means that there is no swap. The texture
        // is taken from the same bundle as the model it belongs to.
        if (part.textureSwap >= 0) {
            const std::string texture = BattleDefine::CreateSwapTextureID(part.modelID, part.textureSwap);
            RegisterImpl(BattleLoadKind::Texture, texture, bundle, texture, AssetType::Of<Texture>(), {}, waveBits,
                         false);
        }
    }
}

// A skill without a motion is skipped along with its voice and effect sounds. The skill sequences
// are left to the callers, which enter them for the waves of the unit, whereas everything here is
// on demand.
void BattleResourceLoader::RegisterSkills(const BtlPartyCharaDesc& chara)
{
    for (int k = 0; k < chara.SkillDataCount(); ++k) {
        const std::string motion = chara.GetMotionID(SkillMotion(k));
        if (motion.empty())
            continue;
        RegisterCutScene(motion, OnDemand);
        RegisterVoice(chara.GetSoundID(SkillSound(k)), OnDemand);
        RegisterSound("SE_" + motion, OnDemand);
    }
}

// Only the player's side says its entry and victory lines, so an enemy's banks of them may well not be there.
void BattleResourceLoader::RegisterEntry(const BtlPartyCharaDesc& chara, bool isSpoken)
{
    const std::string entry = chara.GetMotionID(Motion::Entry);
    // Both conditions are needed: the unit has to be one that makes an entrance, and it has to
    // have a motion for it.
    if (!chara.IsEnterDemoUnit || entry.empty())
        return;
    RegisterMotion(entry, OnDemand);
    isSpoken ? RegisterVoice(chara.GetSoundID(Sound::Entry), OnDemand)
             : RegisterSound(chara.GetSoundID(Sound::Entry), OnDemand);
    RegisterCutScene(entry, OnDemand);
}

// Takes no look at whether the codes are empty, because each of the methods called drops an empty
// code itself.
void BattleResourceLoader::RegisterVictory(const BtlPartyCharaDesc& chara, bool isSpoken)
{
    isSpoken ? RegisterVoice(chara.GetSoundID(Sound::Victory), OnDemand)
             : RegisterSound(chara.GetSoundID(Sound::Victory), OnDemand);
    RegisterCutScene(chara.GetMotionID(Motion::Victory), OnDemand);
}

// What the character needs throughout is entered for every wave; chain, entry, victory and skill
// motions, with their sounds, and the cut-in picture are on demand. The skill sequences are the
// exception among the skill assets and are entered for every wave.
void BattleResourceLoader::RegisterPlayerChara(const BattleData& battle, const BtlPartyCharaDesc& chara, int partyIndex,
                                               int charaIndex)
{
    RegisterModel(chara.ModelMasterID(), EveryWave);
    RegisterAvatarUnit(battle, chara.CharacterMasterID(), chara.GetCostumeModelID(Costume::Body), EveryWave);
    for (const Costume costume : EquipCostumes)
        RegisterAvatarEquip(battle, chara.CharacterMasterID(), chara.GetCostumeModelID(costume), EveryWave);
    RegisterMotion(chara.GetMotionID(Motion::Common), EveryWave);
    RegisterMotion(chara.GetMotionID(Motion::Chain), OnDemand);
    RegisterVoice(chara.GetSoundID(Sound::Common), EveryWave);
    RegisterVoice(chara.GetSoundID(Sound::Player), EveryWave);
    if (!chara.SoundMasterID().empty())
        RegisterSound("SE_" + chara.SoundMasterID(), EveryWave);
    // Only the first party makes an entrance.
    if (partyIndex == 0)
        RegisterEntry(chara, true);
    // The first character of each party gets its victory assets in any case, the others only once
    // the tutorial state has `isLinkEnd` set.
    if (charaIndex == 0 || GetTutorialState().isLinkEnd)
        RegisterVictory(chara, true);
    RegisterSkills(chara);
    RegisterUnitCardSprite(chara.CardPictureMasterID(), EveryWave);
    RegisterUnitCutSprite(chara.CardPictureMasterID(), OnDemand);
    for (int k = 0; k < chara.SkillDataCount(); ++k)
        RegisterSequence(chara.GetSkillSequenceId(k), EveryWave);
}

// A missing skill or picture is logged and costs only the element that depends on it; the rest of
// the card is still registered.
void BattleResourceLoader::RegisterSupport(const BtlPartySupportDesc& support, const std::string& seasonEventCode)
{
    if (support.skill(0))
        RegisterSequence(support.SkillSequenceID(), EveryWave);
    else
        Log::Error("invalid support param:id={0},skill=null", support.SupportCharaMasterID());
    if (support.CardPictureMasterID().empty())
        Log::Error("invalid support param:id={0},card_pciture_master_id={1}", support.SupportCharaMasterID(),
                   support.CardPictureMasterID());
    else
        RegisterSupportSprite(support.CardPictureMasterID(), EveryWave);
    RegisterVoice(BattleDefine::CreateVoiceBank(BattleDefine::EVoiceBankType::Support, support.SkillSoundID(), 0,
                                                seasonEventCode),
                  EveryWave);
}

// Differs from a player's character in that the constant assets are tied to the enemy's own wave,
// no `Player` voice or card icon is entered, and a missing entry or victory bank is not reported.
void BattleResourceLoader::RegisterEnemy(const BattleData& battle, const BtlPartyCharaDesc& chara, int waveBit)
{
    RegisterModel(chara.ModelMasterID(), waveBit);
    // Every slot goes through the full method, because an enemy without a character ID may carry a
    // bare sword in any of them. For an enemy with an ID, hair and face are requested again with
    // each costume, whose hair type may differ.
    for (const Costume costume : AllCostumes)
        RegisterAvatarUnit(battle, chara.CharacterMasterID(), chara.GetCostumeModelID(costume), waveBit);
    RegisterMotion(chara.GetMotionID(Motion::Common), waveBit);
    RegisterMotion(chara.GetMotionID(Motion::Chain), OnDemand);
    RegisterVoice(chara.GetSoundID(Sound::Common), waveBit);
    if (!chara.SoundMasterID().empty())
        RegisterSound("SE_" + chara.SoundMasterID(), waveBit);
    RegisterEntry(chara, false);
    RegisterVictory(chara, false);
    RegisterSkills(chara);
    RegisterUnitCutSprite(chara.CardPictureMasterID(), OnDemand);
    for (int k = 0; k < chara.SkillDataCount(); ++k)
        RegisterSequence(chara.GetSkillSequenceId(k), waveBit);
}

// Expects complete battle data. Empty slots among parties, characters, supports and waves are
// passed over, but the position of the others is kept, since the party index, the character index
// and the wave bit all derive from it.
void BattleResourceLoader::RegisterFromBattleData(const BattleData& battleData)
{
    RegisterImpl(BattleLoadKind::Prefab, CommonResourceCode, BattleDefine::BUNDLENAME_CMN, CommonResourceCode,
                 AssetType::Of<BattleCommonResource>(), {}, EveryWave, false);
    // Entered up front for every wave, so the default camera is there whatever the waves name.
    RegisterMotion(DefaultSystemCamera, EveryWave);

    const std::string season = battleData.SeasonEventCode();
    const auto& parties = battleData.PartyDescList();
    for (std::size_t pi = 0; pi < parties.size(); ++pi) {
        if (!parties[pi])
            continue;
        for (std::size_t ci = 0; ci < parties[pi]->charas.size(); ++ci)
            if (const auto& chara = parties[pi]->charas[ci])
                RegisterPlayerChara(battleData, *chara, static_cast<int>(pi), static_cast<int>(ci));
        for (const auto& support : parties[pi]->supports)
            if (support)
                RegisterSupport(*support, season);
    }

    if (battleData.IsMultiRaid())
        RegisterVoice(BattleDefine::CreateVoiceBank(BattleDefine::EVoiceBankType::Navi, RaidNavigator, 0, season),
                      EveryWave);

    if (!battleData.IsPvE() && battleData.QuestDesc()) {
        const auto& waves = battleData.QuestDesc()->parties;
        // The mask is a 32-bit int with one bit for each wave, so the loop stops at 32 waves.
        for (std::size_t wi = 0; wi < waves.size() && wi < 32; ++wi) {
            if (!waves[wi])
                continue;
            // Wave 0 gives 1, wave 1 gives 2 and wave 3 gives 8. An enemy that appears in waves 0
            // and 3 is registered once with each of these bits.
            const int waveBit = 1 << wi;
            for (const auto& chara : waves[wi]->charas)
                if (chara)
                    RegisterEnemy(battleData, *chara, waveBit);
            const std::string camera = waves[wi]->DefaultCameraID();
            RegisterMotion(camera.empty() ? DefaultSystemCamera : camera, waveBit);
        }
    }

    RegisterSound(SoundDefine::SE_CMN_BTL_BANK_NAME, EveryWave);
    RegisterSceneFromBuiltIn(BattleDefine::SCENENAME_UI_MAIN, EveryWave, true);
    RegisterSceneFromBuiltIn(BattleDefine::SCENENAME_UI_POP, EveryWave, true);
    // These scenes carry no wave bit, unlike the main and pop-up scenes above, which are needed
    // all the time.
    for (const char* scene : OnDemandHudScenes)
        RegisterSceneFromBuiltIn(scene, OnDemand, true);
    RegisterSceneBG(battleData.BackGround(), EveryWave);
    // Has to follow the parties and waves: an extra may depend on a model that only they register.
    if (const auto& resident = battleData.ResidentResource())
        resident->RegisterResident(battleData, *this);
}

// Enters each extra prefab whose condition holds. An entry of another kind, or one without a
// bundle or asset name, is ignored without a message. Those that pass are entered for every wave,
// even if the model they depend on belongs to a single one.
void BattleResidentResource::RegisterResident(const BattleData& battleData, BattleResourceLoader& loader) const
{
    for (const EXTRADATA& extra : extraDataList) {
        // Any condition other than `BG` is read as the code of a model that must already be in the
        // registry, for whichever wave.
        const bool holds = extra.cond == EXTRADATA::ECond::BG ? extra.condPrm == battleData.BackGround()
                                                              : IsModelRegistered(loader, extra.condPrm);
        if (holds && !extra.bundleName.empty() && extra.assetKind == BattleLoadKind::Prefab && !extra.assetName.empty())
            loader.RegisterImpl(BattleLoadKind::Prefab, extra.assetName, extra.bundleName, extra.assetName,
                                AssetType::Of<Template>(), {}, EveryWave, false);
    }
}

} // namespace VQX::Battle
