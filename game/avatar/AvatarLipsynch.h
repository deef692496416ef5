#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class SkinnedMeshRenderer;
} // namespace Engine

namespace VQX {

// What the lip sync hears of the voice channel: the sound manager's level analysis, unless a stand-in is given.
class LipsynchVoice {
public:
    virtual ~LipsynchVoice() = default;
    virtual bool IsAnalysing() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused(int playbackId) const = 0;
    // The loudness of the output, the root of its mean square.
    virtual float Level() const = 0;
};

// Opens and closes a character's mouth with the loudness of the voice she speaks, through two animator layers.
class AvatarLipsynch : public Component {
public:
    enum class LipType { Default, Smile };

    static constexpr std::string_view LipsynchLayerName = "Lipsynch";
    static constexpr std::string_view LipClearLayerName = "LipClear";
    static constexpr int ForcedPlayId = 2147483647;
    static constexpr int MeanCount = 4;

    void ListFields(Fields& fields) override;

    void StartSynch(int inVoiceId) { nowPlayVoiceId = inVoiceId; }
    // Follows whatever voice plays.
    void ForcedSynch() { nowPlayVoiceId = ForcedPlayId; }
    void SetNoMean(bool value) { noMean = value; }
    void SetLipType(LipType inType);
    void SetFaceMotionWeight(float inWeight);
    // None listens to the sound manager.
    void SetVoice(std::shared_ptr<LipsynchVoice> voice) { stand_in = std::move(voice); }

    Ref<Animator> baseAnim;
    Ref<SkinnedMeshRenderer> faceSkinMesh;
    int nowPlayVoiceId = -1;
    float outputAnalyzer = 0;
    int layerIndex = -1;
    int clearlayerIndex = -1;
    float clearLnfluencePar = 0;
    LipType lipType = LipType::Default;
    bool isPlay = false;
    bool noMean = false;
    std::vector<float> weightList;
    float voiceScale = 1;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    const LipsynchVoice& Voice() const;
    void FollowVoice(const LipsynchVoice& voice);
    std::string SpeakerName() const;

    std::shared_ptr<LipsynchVoice> stand_in;
    bool hasMovedMouth = false; // during the voice that plays, so that the log tells of each voice once
};

} // namespace VQX
