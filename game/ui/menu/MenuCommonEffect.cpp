/*
 * Keeps a fixed pool of effects rising from the lower edge. While switched on, OnUpdate counts
 * down to the next spawn, lets Spawn start an idle effect in the least filled column, and then
 * advances those in use. A groupID of -1 marks an idle effect, so the same field serves as the
 * pool's free mark and as the column count.
 */
#include "game/ui/menu/MenuCommonEffect.h"

#include "engine/base/Random.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Time.h"
#include "game/core/util/Util.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

// Seconds between two spawns.
constexpr float CREATE_SECOND_MIN = 0.8f;
constexpr float CREATE_SECOND_MAX = 1.5f;
constexpr float SCALE_SIZE_MIN = 0.5f;
constexpr float SCALE_SIZE_MAX = 1;
constexpr float ROTATE_MIN = 0;
constexpr float ROTATE_MAX = 360;
// The seconds that a rise takes, and its length in screen heights.
constexpr float SPEED_MIN = 8;
constexpr float SPEED_MAX = 15;
constexpr float LIFE_SPAN_LENGTH_MIN = 0.5f;
constexpr float LIFE_SPAN_LENGTH_MAX = 1;
// In screen heights as well: at a height of 720 a rise starts at y = -360 and ends between 0 and
// 360.
constexpr float START_POS_Y = -0.5f;
// The share of its way over which an effect fades out.
constexpr float FadeShare = 0.05f;

} // namespace

VQX_COMPONENT(MenuCommonEffect, "VQX.Menu.MenuCommonEffect");

void MenuCommonEffect::OnCreate()
{
    MenuScene::OnCreate();
    // The original stays inactive and serves only as the pattern for the clones.
    const Ref<GameObject> original = Find("Effect");
    original->SetActive(false);
    for (Effect& effect : effectList) {
        effect.top_GO = original->Clone(top_GO);
        effect.image = effect.top_GO->Find<Graphic>("Image");
    }
}

void MenuCommonEffect::EffectOn()
{
    Reset(true);
}

void MenuCommonEffect::EffectOff()
{
    Reset(false);
}

void MenuCommonEffect::Reset(bool runs)
{
    isOn = runs;
    // At zero, the first update after EffectOn spawns at once.
    createSeconds = 0;
    for (Effect& effect : effectList)
        effect.Stop();
}

void MenuCommonEffect::OnUpdate()
{
    if (!isOn)
        return;

    // Unscaled time keeps the lights moving at the same pace when the game's time scale changes.
    createSeconds -= Time::UnscaledDelta();
    if (createSeconds <= 0) {
        createSeconds = Random::Range(CREATE_SECOND_MIN, CREATE_SECOND_MAX);
        Spawn();
    }
    // Must follow Spawn: Begin sets neither position nor alpha, so a new effect gets both from
    // this first Advance.
    for (Effect& effect : effectList) {
        if (effect.IsUsed())
            effect.Advance(Time::UnscaledDelta());
    }
}

void MenuCommonEffect::Spawn()
{
    const int column = EmptiestColumn();
    const auto idle = std::ranges::find_if_not(effectList, &Effect::IsUsed);
    // With all 15 in use the spawn is skipped until the next countdown ends. This can happen, as a
    // 15-second rise outlasts 15 gaps of 0.8 seconds.
    if (idle != effectList.end())
        idle->Begin(column, GetComponent<RectTransform>()->Size());
}

int MenuCommonEffect::EmptiestColumn() const
{
    int best = 0;
    // One above the largest possible count, so column 0 is taken first without a random draw.
    std::ptrdiff_t fewest = EFFECT_MAX + 1;
    for (int column = 0; column < GROUP_MAX_NUM; ++column) {
        const std::ptrdiff_t count = std::ranges::count(effectList, column, &Effect::groupID);
        if (count < fewest || (count == fewest && Util::GetRandomSwitch(50))) {
            best = column;
            fewest = count;
        }
    }
    return best;
}

void MenuCommonEffect::Effect::Begin(int column, Vector2 area)
{
    const float columnWidth = area.x / GROUP_MAX_NUM;
    // Measured from the middle: with a width of 1000, column 3 spans 100 to 300.
    const float left = columnWidth * static_cast<float>(column) - area.x / 2;
    groupID = column;
    startPos = {Random::Range(left, left + columnWidth), area.y * START_POS_Y};
    endPos = startPos + Vector2(0, area.y * Random::Range(LIFE_SPAN_LENGTH_MIN, LIFE_SPAN_LENGTH_MAX));

    const Ref<Transform> transform = top_GO->GetTransform();
    const float scale = Random::Range(SCALE_SIZE_MIN, SCALE_SIZE_MAX);
    transform->SetLocalScale({scale, scale, 1});
    transform->SetLocalEulerAngles({0, 0, Random::Range(ROTATE_MIN, ROTATE_MAX)});
    duration = Random::Range(SPEED_MIN, SPEED_MAX);
    top_GO->SetActive(true);
}

void MenuCommonEffect::Effect::Advance(float seconds)
{
    elapsedTimeSecond += seconds;
    const float progress = elapsedTimeSecond / duration;
    if (progress >= 1) {
        Stop();
        return;
    }

    top_GO->GetComponent<RectTransform>()->SetAnchoredPosition(glm::mix(startPos, endPos, progress));
    Color color = image->GetColor();
    // Full until 95% of the way, then falling: at 98% it is 0.02 / 0.05 = 0.4.
    color.a = std::min((1 - progress) / FadeShare, 1.0f);
    image->SetColor(color);
}

void MenuCommonEffect::Effect::Stop()
{
    top_GO->SetActive(false);
    groupID = -1;
    // Begin relies on this reset, as it does not clear the time itself.
    elapsedTimeSecond = 0;
}

} // namespace VQX::Menu
