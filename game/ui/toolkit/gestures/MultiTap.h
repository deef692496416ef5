#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <functional>
#include <vector>

namespace Engine {
struct Touch;
}

namespace VQX {

// Reads taps, swipes and pinches from the raw touches, for screens that move a view directly. Gestures of one finger
// are those of the finger that came down first. Positions are screen pixels, and zero means no gesture.
class MultiTap : public Component {
public:
    using Callback = std::function<void(Vector3)>;

    // The seconds, from the end of a tap, within which a second one must be over.
    static constexpr float DoubleTapTime = 0.3f;

    Callback CallBackTap;
    Callback CallBackTapDown;
    // For each finger that comes down.
    Callback CallBackAllTapDown;
    Callback CallBackSwipe;
    Callback CallBackSwipe2;
    Callback CallBackFlick;
    std::function<void(float)> CallBackPinch;

    // Where the finger is: at all; while it is down; in the frame that it comes down; in the frame that it is lifted.
    Vector3 GetTapPos() const;
    Vector3 GetTap() const;
    Vector3 GetTapDown() const;
    Vector3 GetTapUp() const;
    bool IsTapDown() const { return GetTapDown() != Vector3{}; }
    bool IsTapUp() const { return GetTapUp() != Vector3{}; }
    bool IsDoubleTap() const { return tapCount == 2 && doubleTapTime > 0 && IsTapUp(); }

    // Its last movement; and its whole way, in the frame that it is lifted.
    Vector3 GetSwipe() const;
    Vector3 GetFlick() const;
    // The mean movement of two fingers that go the same way.
    Vector3 GetSwipe2() const;
    // Of two fingers that go opposite ways: positive while they close.
    float GetPinch() const;

    bool IsGetInput() const { return isEnable && !touchList.empty(); }
    bool IsEnable() const { return isEnable; }
    void SetEnable(bool enable) { isEnable = enable; }

    // Ignores the finger until a new first one comes down.
    void Cancel();
    // Forgets the finger, and all callbacks but those of taps.
    void Init();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    enum class Phase { None, Begin, Touch, End };

    struct TouchInfo {
        int id = 0;
        Vector3 pos{};
        Vector3 startPos{};
        Vector3 oldPos{};
        Phase phase = Phase::None;

        Vector3 Diff() const { return pos - oldPos; }
    };

    static constexpr int NoFingerYet = -1;
    static constexpr int NoFinger = -2;

    // All zero when there is none.
    TouchInfo SingleFinger() const;
    void RunDoubleTapClock();
    void Follow(const Engine::Touch& touch);
    void MatchDevice();
    void Report();

    std::vector<TouchInfo> touchList;
    int singleFuncId = NoFingerYet;
    float doubleTapTime = 0;
    int tapCount = 0;
    bool isEnable = true;
    bool oldTouchEnabled = false;
};

} // namespace VQX
