/*
 * Checks the lookups of an animator override set that holds one controller entry. The entry pairs
 * base clips with their overrides twice, once as clips and once as name hashes in the same order,
 * so a clip can be looked up by either. A pair whose two sides are the same clip is found but does
 * not count as an override.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using Set = OstrelAnimatorOverrideController;

Asset<AnimationClip> Clip(std::string name, float length)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->data.name = std::move(name);
    clip->data.length = length;
    return clip;
}

TEST(AnimatorSet, PairsAreFoundByTheBaseClipsNameOrHashAndCountWhenTheyOverride)
{
    Set set;
    set.controllerList.push_back({
        .animClipPairs = {{Clip("idl", 1), Clip("idl_0006", 2)}, {Clip("dmg", 1), Clip("dmg", 1)}},
        .animClipHashPairs = {{Animator::StringToHash("idl"), Animator::StringToHash("idl_0006")},
                              {Animator::StringToHash("dmg"), Animator::StringToHash("dmg")}},
        .flag = 5,
        .fprm0 = 0.5f,
        .fprm1 = 1.5f,
    });
    EXPECT_EQ(set.GetFlag(0), 5);
    EXPECT_EQ(set.GetFlag(1), 0);
    EXPECT_EQ(set.GetFParam(0, 1), 1.5f);
    // Entry 0 has float parameters 0 and 1 only; a number past them reads as 0, as the flag of the
    // missing entry 1 does.
    EXPECT_EQ(set.GetFParam(0, 2), 0);
    EXPECT_EQ(set.GetAnimClipPairIndexFromOriginalClipName("dmg", 0), 1);
    EXPECT_EQ(set.GetAnimClipPairIndexFromOriginalClipHash(Animator::StringToHash("vic"), 0), -1);
    EXPECT_TRUE(set.IsValidAnimClip("idl", 0));
    // "dmg" is paired with itself, so its index is found above but nothing is overridden.
    EXPECT_FALSE(set.IsValidAnimClip(Animator::StringToHash("dmg"), 0));
    EXPECT_EQ(set.GetOverrideClipNameHashFromOriginalClipHash(Animator::StringToHash("idl"), 0),
              Animator::StringToHash("idl_0006"));
    EXPECT_EQ(set.GetOverrideClipNameFromOriginalClipName("idl", 0), "idl_0006");
    EXPECT_EQ(set.GetOverrideClipLenFromOriginalClipName("idl", 0), 2);
    EXPECT_EQ(set.GetOverrideClipLenFromOriginalClipName("idl", 1), 0);
    EXPECT_FALSE(set.InstantiateFromIndex(1));
}

} // namespace
} // namespace VQX::Testing
