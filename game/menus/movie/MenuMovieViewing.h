#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/menus/NewsRecords.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <optional>

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
class EventTrigger;
class RectTransform;
class Slider;
class VideoPlayer;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// Plays one episode from the movie list. It fetches the signed cookie, opens the stream with it, and shows the
// thumbnail until the first tap, which starts playback and the start report. The control panel over the picture hides
// 5 s after its last use. A stream that cannot be played says so and goes back.
class MenuMovieViewing : public MenuScene {
public:
    using ResponseMovieData = Network::HttpDefine::ResponseMovieData;
    using ResponseMovieCookie = Network::HttpDefine::ResponseMovieCookie;

    enum class ETopAnimeType : std::uint8_t { In, Out, Max };
    enum class EButtonAnimType : std::uint8_t { Stay, In, Out, Max };
    enum class MovieCotnrolCommand { Play, Pause, Max };

    static const std::array<int, 2> TopMainAnimationHashs;
    static const std::array<int, 3> TopButtonAnimationHashs;

    float AutoDisapearControllerDuration = 5.0f;
    // How long the start-up waits for the stream before it gives up.
    float OpenTimeoutSeconds = 15.0f;

    Task StartUp(SceneArgs inArg) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;

    void CreateResponseCookie(const std::string& jsonString);
    // The "Cookie" header, or nothing when a value could change what the header says.
    std::optional<std::string> CookieHeader();
    void SetMovieDuration();
    void SeekMovie(std::int64_t inTime);

    void AppearController();
    void DisapearController();
    void ResetDisplayingControllerCount();
    void DisableVolumeSlider();
    void AppearLoadingIndicator();
    void DisappearLoadingIndicator();
    void OrderMovieControlCommand(MovieCotnrolCommand command);

    void OnClickThumbnailButton(const std::string& text, const std::string& label);
    void OnClickMovieButton(const std::string& text, const std::string& label);
    void OnClickPlayButton(const std::string& text, const std::string& label);
    void OnClickPauseButton(const std::string& text, const std::string& label);
    void OnClickRewindButton(const std::string& text, const std::string& label);
    void OnClickFastForwardButton(const std::string& text, const std::string& label);
    void OnClickMaximumButton(const std::string& text, const std::string& label);
    void OnClickDefaultButton(const std::string& text, const std::string& label);
    void OnClickVolumeButton(const std::string& text, const std::string& label);
    void OnClickMuteButton(const std::string& text, const std::string& label);
    void OnClickInformationButton(const std::string& text, const std::string& label);
    void OnValueChangedSeekBar(float value);
    void OnValueChangedVolumeSlider(float value);
    void OnPointerDownSeekBar();
    void OnPointerUpSeekBar();
    void OnBeginDragSeekBar();
    void OnEndDragSeekBar();

    Ref<VideoPlayer> Player() const { return player; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task FetchCookie(Outcome<ContactResult> result);
    Task InitMovieData(SceneArgs inArgs);
    Task OpenMovie();
    Task WaitUntilPlayable(Outcome<bool> ready);
    Task InitMovieDuration();
    Task RequestMovieStart();
    Task OpenInformationDialog();
    Task ExecuteMovieControlCommandPlay();
    Task ExecuteMovieControlCommandPause();
    Task GiveUp();
    std::string ChosenUrl() const;
    void FindParts();
    void SetInitialStates();
    void BindHandlers();
    void FollowPlayback();
    void CountControllerTime();
    void FadeController(float to);
    void ShowMuteInPlaceOfVolume(bool isMuted);

    Ref<Animator> topAnimator;
    Ref<Canvas> rootCanvas;
    Ref<TextController> movieEpisodeText;
    Ref<VideoPlayer> player;
    Ref<GameObject> movieTextureRoot;
    Ref<ImageController> thumbnailImage;
    Ref<ButtonController> thumbnailButton;
    Ref<CanvasGroup> thumbnailCanvasGroup;
    Ref<RectTransform> playableIconRecttrans;
    Ref<RectTransform> indicatorRecttrans;
    Ref<ButtonController> movieButton;
    Ref<CanvasGroup> controllerCanvasGroup;
    Ref<ButtonController> playButton;
    Ref<ButtonController> pauseButton;
    Ref<ButtonController> rewindButton;
    Ref<ButtonController> fastFrowardButton;
    Ref<Slider> seekBarSlider;
    Ref<EventTrigger> trigger;
    Ref<TextController> durationText;
    Ref<ButtonController> volumeButton;
    Ref<ButtonController> muteButton;
    Ref<Slider> volumeSlider;
    Ref<ButtonController> maximumButton;
    Ref<ButtonController> defaultButton;
    Ref<ButtonController> informationButton;
    Ref<RectTransform> moviePlayerRectTransform;
    Ref<GameObject> balckBgImage;
    // The screen's title plate lies over its whole layer, so the maximised player hides it itself.
    Ref<GameObject> sceneTitle;

    float prevSecconds = -1;
    float durationMinutes = 0;
    float durationSeconds = 0;
    int defaultOrder = 0;
    float defaultVolume = 1.0f;
    Vector2 defaultAnchoredPosition{};
    Vector2 defaultSizeDelta{};
    bool seeking = false;
    bool isSuccessOpenVideo = false;
    bool displayingController = false;
    float displayingControllerCount = 0;
    bool isGivingUp = false;
    ResponseMovieData movieData;
    ResponseMovieCookie cookie;
    int quality = 1;
    TaskHandle commandTask;
};

} // namespace VQX::Menu
