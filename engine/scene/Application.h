#pragma once

namespace Engine {

// One run of the program. The window, or a test, makes one and steps it; there is one at a time.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Refuses new tasks, stops all tasks, destroys the scenes newest first, and the PerRun state last.
    ~Application();

    // Runs one frame that is `seconds` long.
    void Step(double seconds);

    // What the desktop tells the program. Each calls the components' hook when the state changes.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void NotifyLowMemory();
    bool IsPaused() const { return isPaused; }

    // Asks whoever steps the application to end it after this frame.
    static void Quit();
    static bool IsQuitRequested();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Tells whoever steps the application that this frame shows what the last one showed, so that it need neither draw
    // it nor wait out the frame's time: the pacing is for what moves on screen. Holds until the next frame starts.
    static void MarkPictureUnchanged();
    static bool IsPictureUnchanged();

    // Tells it that this frame shows a new picture that covers the whole screen, which the frames after it will most
    // likely show unchanged (an opaque fade, as a load begins under it): they may follow at once, as long as the next
    // new picture waits until this one has shown for a frame's time. Holds until the next frame starts.
    static void MarkPictureCover();
    static bool IsPictureCover();

private:
    void RunFixedSteps();

    double fixedStepDebt = 0;
    bool isPaused = false;
    bool isFocused = true;
};

} // namespace Engine
