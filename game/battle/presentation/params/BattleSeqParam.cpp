/*
 * Prepares the battle's presentation parameters after reading, finds hit rows by hash, and unloads
 * the effect templates when the data is destroyed. The ListFields methods name the fields of each
 * row type. AfterRead then computes the code hashes from the text, and it must have run before
 * FindHit can match a row by its code.
 */
#include "game/battle/presentation/params/BattleSeqParam.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "game/battle/presentation/BattleNames.h"

namespace VQX::Battle::BattleSeqParam {
namespace {

using BattleSeqParamData = Data;
ENGINE_DATA_ASSET(BattleSeqParamData, "BattleSeqParam");

// Effect templates belong to the parameters that name them.
void DestroyTemplate(Asset<Template>& effect)
{
    // Clearing the handle after unloading leaves the row without a reference to an unloaded
    // template.
    if (effect)
        effect->Unload();
    effect = nullptr;
}

} // namespace

// The quoted text is what counts, not the constant's name: it must equal the `code` of a hit row,
// because AfterRead hashes those codes with the same function. If a row is renamed, FindHit no
// longer matches it and returns the first hit instead.
const int HitParam::HashHit = BattleDefine::StringToHash("Hit");
const int HitParam::HashHit_ZAN = BattleDefine::StringToHash("Hit_SLASH");
const int HitParam::HashHit_TOTU = BattleDefine::StringToHash("Hit_SHOT");
const int HitParam::HashHit_KAI = BattleDefine::StringToHash("Hit_BREAK");
const int HitParam::HashHit_TEN = BattleDefine::StringToHash("Hit_TEN");
const int HitParam::HashHit_JIN = BattleDefine::StringToHash("Hit_JIN");
const int HitParam::HashHit_CHI = BattleDefine::StringToHash("Hit_CHI");
const int HitParam::HashMiss = BattleDefine::StringToHash("Miss");
const int HitParam::HashHeal = BattleDefine::StringToHash("Heal");
const int HitParam::HashPoision = BattleDefine::StringToHash("Poison");
const int HitParam::HashBleed = BattleDefine::StringToHash("Bleed");

// Searches in list order, so the first of two rows with the same hash wins. An unknown hash gives
// the first row: with rows "Hit" and "Miss", asking for "Heal" returns "Hit". Null means the list
// is empty. The pointer leads into `data.hits` and lasts only as long as that list is unchanged.
const HitParam* FindHit(const Data& data, int codeHash)
{
    for (const HitParam& hit : data.hits)
        if (hit.codeHash == codeHash)
            return &hit;
    return data.hits.empty() ? nullptr : &data.hits.front();
}

Data::~Data()
{
    // The destructor's body runs before the vectors are destroyed, so the rows can still be walked
    // here.
    for (UnitParam& unit : units)
        DestroyTemplate(unit.dead_eff_prefab);
    for (HitParam& hit : hits)
        DestroyTemplate(hit.eff_prefab);
}

void HitParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, pop_place, eff_place, eff_name, se_bank, se_cue, cam_shake_duration, cam_shake_strength_xz,
           cam_shake_strength_y, cam_shake_vibrato, cam_shake_randomness, flag, codeHash, eff_prefab);
}

void TimingParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, hit_pop_frame_ofs, hit_se_frame_ofs, hit_eff_frame_ofs, dmg_anim_frame_ofs,
           cam_shake_frame_ofs, hit_blur_on_frame_ofs, hit_blur_duration, dmg_voice_frame_ofs, hit_stop_frame_ofs,
           hit_stop_duration, hit_interval, attack_idle, chain_idle, buff_pop_frame_ofs, buff_eff_frame_ofs,
           buff_se_frame_ofs, buff_interval, formation_idle);
}

void AtkParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, codeHash, total, atk_00, atk_01, atk_10, atk_11, hit_00, hit_00_hitsound, hit_00_hiteffect,
           hit_00_hitstop, hit_00_hitshake, hit_01, hit_01_hitsound, hit_01_hiteffect, hit_01_hitstop, hit_01_hitshake,
           hit_02, hit_02_hitsound, hit_02_hiteffect, hit_02_hitstop, hit_02_hitshake, hitv_00, cam_00, cam_01, adj_flg,
           adj_cofsy, adj_uofsy);
}

// The hashes are those of the codes, whether or not the author wrote them.
void Data::AfterRead()
{
    // An empty code becomes 0 without being hashed. Whatever codeHash was read from the asset is
    // overwritten, so editing that field there has no effect.
    const auto hashOf = [](const std::string& code) { return code.empty() ? 0 : BattleDefine::StringToHash(code); };
    for (HitParam& hit : hits)
        hit.codeHash = hashOf(hit.code);
    for (AtkParam& atk : atks)
        atk.codeHash = hashOf(atk.code);
    for (SpringBoneParam& spring : springs)
        spring.codeHash = hashOf(spring.code);
    // The springs are left out, so an empty spring list is not reported. An empty list is only
    // logged, and reading carries on.
    const std::pair<const char*, bool> lists[] = {
        {"units", units.empty()}, {"hits", hits.empty()}, {"timings", timings.empty()}, {"atks", atks.empty()}};
    for (const auto& [list, isEmpty] : lists)
        if (isEmpty)
            Log::Error("BattleSeqParam {0}: no {1}, so its lookups give the defaults", Name(), list);
}

void Data::ListFields(Fields& fields)
{
    FIELDS(fields, units, hits, timings, atks, springs);
}

} // namespace VQX::Battle::BattleSeqParam
