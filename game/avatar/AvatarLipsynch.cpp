/*
 * Turns the loudness of the voice channel into animator layer weights, so that a character's mouth
 * moves while her voice plays. OnStart finds the two layers, and a playback id in nowPlayVoiceId
 * arms the component. Late updates then read the level through a LipsynchVoice, shape it and write
 * it to the mouth layer. The second layer is held near full weight during the voice and fades
 * after it.
 */
#include "game/avatar/AvatarLipsynch.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/resources/sound/SoundManager.h"

#include <cmath>

namespace VQX {
namespace {

constexpr std::string_view FaceName = "Face";
constexpr std::string_view LipsynchState = "Lipsynch";
constexpr std::string_view LipsynchSmileState = "Lipsynch_smile";
// The clear layer fades out within a quarter of a second after the voice.
constexpr float ClearFadePerSecond = 4;
// One over MeanCount, so the two must change together.
constexpr float MeanShare = 0.25f;

class SoundManagerVoice : public LipsynchVoice {
public:
    bool IsAnalysing() const override
    {
        const Ref<SoundManager> sound = SoundManager::Instanse();
        return sound && sound->IsAnalyzer(SoundManager::CH_VOICE);
    }
    bool IsPlaying() const override { return SoundManager::IsPlayCh(SoundManager::CH_VOICE); }
    bool IsPaused(int playbackId) const override { return SoundManager::IsPause(playbackId); }
    float Level() const override
    {
        const Ref<SoundManager> sound = SoundManager::Instanse();
        return sound ? sound->GetOutputAnalyzer() : 0.0f;
    }
};

} // namespace

VQX_COMPONENT(AvatarLipsynch, "VQX.AvatarLipsynch");

void AvatarLipsynch::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, nowPlayVoiceId, lipType, noMean, voiceScale);
}

const LipsynchVoice& AvatarLipsynch::Voice() const
{
    static const SoundManagerVoice sound;
    if (stand_in)
        return *stand_in;
    return sound;
}

void AvatarLipsynch::OnStart()
{
    baseAnim = GetComponent<Animator>();
    const Ref<GameObject> face = GetGameObject()->Find(FaceName);
    if (baseAnim) {
        layerIndex = baseAnim->GetLayerIndex(LipsynchLayerName);
        clearlayerIndex = baseAnim->GetLayerIndex(LipClearLayerName);
    }
    if (face) {
        faceSkinMesh = face->GetComponent<SkinnedMeshRenderer>();
        if (!faceSkinMesh)
            faceSkinMesh = face->AddComponent<SkinnedMeshRenderer>();
    }
    // Without the layers to write or the face to move there is nothing to do.
    if (!baseAnim || layerIndex < 0 || clearlayerIndex < 0 || !face)
        DestroyComponent();
}

void AvatarLipsynch::SetLipType(LipType inType)
{
    // The state restarts only on a change, and a call before OnStart has found the animator leaves
    // lipType as it was.
    if (!baseAnim || inType == lipType)
        return;
    lipType = inType;
    const std::string_view state = inType == LipType::Smile ? LipsynchSmileState : LipsynchState;
    Log::Info("* PlayAnim:{}", state);
    baseAnim->Play(state, layerIndex, 0);
}

void AvatarLipsynch::SetFaceMotionWeight(float inWeight)
{
    if (!baseAnim)
        return;
    float weight = voiceScale * inWeight;
    if (!noMean) {
        // The window holds the last MeanCount weights. The first one after silence fills it whole,
        // so the mouth opens without lag. With four entries of 0.4, a new 0.8 pushes one out and
        // gives 2.0 * 0.25 = 0.5.
        if (weight > 0) {
            if (!weightList.empty())
                weightList.erase(weightList.begin());
            while (std::ssize(weightList) < MeanCount)
                weightList.push_back(weight);
        } else {
            // Zero empties the window, so the mouth shuts at once instead of averaging down.
            weightList.clear();
        }
        float sum = 0;
        for (const float entry : weightList)
            sum += entry;
        weight = sum * MeanShare;
    }
    baseAnim->SetLayerWeight(layerIndex, weight);
}

// The model's object is the avatar; the character it belongs to names the object above it.
std::string AvatarLipsynch::SpeakerName() const
{
    const Ref<GameObject> parent = GetGameObject()->Parent();
    return parent ? parent->Name() : GetGameObject()->Name();
}

void AvatarLipsynch::FollowVoice(const LipsynchVoice& voice)
{
    // ForcedPlayId stands for no single playback, so its pause state is not asked for.
    const bool isPaused = nowPlayVoiceId != ForcedPlayId && voice.IsPaused(nowPlayVoiceId);
    if (voice.IsPlaying() || isPaused) {
        isPlay = true;
        // A paused voice keeps its last level, so the mouth settles there.
        if (!isPaused)
            outputAnalyzer = voice.Level();
        if (!hasMovedMouth && outputAnalyzer > 0)
            Log::Info("Lip sync: {0} moves her mouth to the voice", SpeakerName());
        hasMovedMouth = hasMovedMouth || outputAnalyzer > 0;
        // The root lifts quiet speech: a level of 0.25 gives 0.5.
        SetFaceMotionWeight(std::sqrt(outputAnalyzer));
        clearLnfluencePar = 1;
    } else if (isPlay) {
        // isPlay lets this run once, as a voice ends. An id whose voice has not begun yet stays
        // armed, and so does a forced follow afterwards.
        isPlay = false;
        hasMovedMouth = false;
        SetFaceMotionWeight(0);
        if (nowPlayVoiceId != ForcedPlayId)
            nowPlayVoiceId = -1;
        outputAnalyzer = 0;
    }
}

void AvatarLipsynch::OnLateUpdate()
{
    if (!baseAnim)
        return;
    const LipsynchVoice& voice = Voice();
    if (nowPlayVoiceId >= 0 && voice.IsAnalysing())
        FollowVoice(voice);
    // FollowVoice has just set this to 1 while a voice plays, so at 0.02 s a frame the layer then
    // gets 0.92.
    if (clearLnfluencePar > 0)
        clearLnfluencePar = std::max(0.0f, clearLnfluencePar - ClearFadePerSecond * Time::Delta());
    baseAnim->SetLayerWeight(clearlayerIndex, clearLnfluencePar);
}

} // namespace VQX
