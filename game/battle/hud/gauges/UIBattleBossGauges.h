#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
} // namespace Engine

namespace VQX {
class GaugeController;
class ImageAssetController;
class MultiGaugeController;
class TextController;
class UINumberTexture;
} // namespace VQX

namespace VQX::Battle {

// How a boss's HP moves over stacked bars.
namespace BossHpBars {

// round(max / hpPerBar), at least one; one bar for a maximum or bar size of 0 or less.
int BarCount(int maxHp, int hpPerBar);
// Per frame: one HP at a time for a change of up to 29, else a thirtieth of it.
int Speed(int target, int shown);
// What the stacked gauge shows while the shown value runs down: the target once it lies in the shown value's bar, else
// that bar's bottom plus one.
int HeldValue(int target, int shown, int maxHp, int barCount);
// How full the current bar is.
float CurrentBarFill(int shown, int maxHp, int barCount);

} // namespace BossHpBars

// Blinks the gauge while the value is near death.
struct GaugeBlink {
    void Set(bool isOn) const;

    Ref<Animator> animator;
    Ref<CanvasGroup> canvasGroup;
};

// A boss's HP as several stacked bars, animated toward each new value.
class UIBattleMultiHPGauge : public Component {
public:
    void Init();
    void SetActive(bool isOn);
    // The image number is the attribute itself.
    void SetAttrib(int attribute);
    // How much HP a bar holds, as a raid's parameters have it; until it is handed one bar holds all.
    void SetHpPerBar(int hp) { hpPerBar = hp; }
    void SetHp(int now, int max, bool isReset);
    void UpdateSelf();
    void SetText(const std::string& text);
    bool IsDead() const { return isDead; }
    int ShownHp() const { return m_RawHp; }
    int BarNum() const { return m_BarNum; }

private:
    void Refresh();

    Ref<GameObject> top;
    GaugeBlink blink;
    Ref<MultiGaugeController> gauge;
    Ref<Image> currentBar; // the trail: where the shown value stands in its bar
    Ref<ImageAssetController> attackType;
    Ref<TextController> hpText;
    bool isDead = true;
    bool m_bInit = false;
    int m_MaxHp = 0;
    int m_NowHp = 0;
    int m_RawHp = 0;
    int m_Speed = 0;
    int m_BarNum = 1;
    int hpPerBar = 0;
};

// A raid boss's break percentage with its number and the break animation.
class UIBattleBreakGauge : public Component {
public:
    void Init();
    void SetActive(bool isOn);
    void SetBreak(float nowPercent, float maxPercent, bool isBreaking, bool isReset);
    void UpdateSelf();
    bool IsDead() const { return isDead; }

private:
    Ref<GameObject> top;
    Ref<GaugeController> gauge;
    Ref<ImageAssetController> gaugeImage;
    Ref<GameObject> normalGroup;
    Ref<UINumberTexture> number;
    Ref<GameObject> breakAnim;
    bool isDead = true;
    float m_RawPercent = 0;
    float m_NowPercent = 0;
    float m_MaxPercent = 0;
    float m_Speed = 0;
};

// A single-bar boss HP gauge with its numbers, for the raid menus' detail window.
class UIBattleBossHPGauge : public Component {
public:
    void Init();
    void SetActive(bool isOn);
    void SetHp(int now, int max, bool isReset);
    void UpdateSelf();
    void SetAttrib(int attribute);
    bool IsDead() const { return isDead; }

private:
    Ref<GameObject> top;
    GaugeBlink blink;
    Ref<GaugeController> gauge;
    Ref<TextController> nowText;
    Ref<TextController> maxText;
    Ref<ImageAssetController> attackType;
    bool isDead = true;
};

} // namespace VQX::Battle
