#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "game/Prelude.h"
#include "game/avatar/AvatarLipsynch.h"

#include <string>
#include <vector>

namespace Engine {
class AnimationClip;
}

namespace VQX {

EnumNames NamesOf(AvatarLipsynch::LipType);

} // namespace VQX

namespace VQX::Menu {

// One motion of a dressed character: a body and a face clip, the voice said with it, and where its mix begins and
// ends in the state's normalized time (below 0 for the motion controller's defaults).
struct KigaeMotionDetail {
    Asset<AnimationClip> bodyAnimClip;
    Asset<AnimationClip> faceAnimClip;
    std::string motionVoice;
    float startMixPar = -1;
    float endMixPar = -1;
    AvatarLipsynch::LipType lipType = AvatarLipsynch::LipType::Smile;

    void ListFields(Fields& fields);
};

// One character's motions. Idle 0 is the plain idle, idle 1 the rare special one.
struct KigaeMotionInfo {
    std::string OvraId;
    float lipScale = 1;
    std::vector<KigaeMotionDetail> idlList;
    std::vector<KigaeMotionDetail> afterList;
    std::vector<KigaeMotionDetail> touchList;

    void ListFields(Fields& fields);
};

// The motions of every character, one entry each; a data asset of the dress-up scene.
struct KigaeMotionTable : Resource {
    static constexpr const char* FileName = "KigaeMotionTable";

    std::vector<KigaeMotionInfo> motionList;

    // The first entry of the character, or null.
    const KigaeMotionInfo* Find(const std::string& ovraId) const;

    void ListFields(Fields& fields);
};

} // namespace VQX::Menu
