#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "game/story/scene/ShakeController.h"
#include "game/story/text/AdventureTextGenerator.h"

#include <array>

namespace VQX::Adv {

// Shows marked-up story text with its ruby, and can type it out. Set the text, then call StartCaptionAnim.
// In a scene: <AdventureText bodyTextSize="28" rubyTextSize="14" bodyLineSpacing="4"/>; ListFields has the other keys.
class AdventureText : public Graphic, public LayoutSource, public RectListener {
public:
    // Seconds for each step of the typewriter, on the unscaled clock.
    static constexpr float CAPTION_SPEED = 0.05f;

    void ListFields(Fields& fields) override;

    // These read the body text anew: all of it shows, and what AddText gave is gone.
    const std::string& BodyText() const { return bodyText; }
    void SetBodyText(std::string text);
    void SetBodyTextSize(int size);
    void SetBodyFontStyle(FontStyle style);
    void SetBodyTextColor(Color textColor);
    void SetRubyTextSize(int size);
    void SetRubyFontStyle(FontStyle style);
    void SetRubytextColor(Color textColor);
    void SetRubySpacingEverythingEnable(bool enable);
    void SetFont(Asset<Font> font);

    void SetBodySpacing(int spacing);
    void SetBodyLineSpacing(int spacing);
    void SetBodyOutLine(const TextOutline& outline);
    void SetRubyOutLine(const TextOutline& outline);
    // The values of all these properties.
    const AdventureTextGenerator::Settings& GetSettings() const { return settings; }

    void AddText(std::string_view inText);
    void SetEnable(bool inbSwitch) { SetEnabled(inbSwitch); }

    // Hides the text and begins to type it.
    void StartCaptionAnim();
    // Shows all of it, and ends the shaking.
    void EndCaptionAnim();
    bool IsCaptionAnimEnd() const;
    // One step in every frame, however short.
    bool IsSkip() const { return isSkip; }
    void SetSkip(bool skips) { isSkip = skips; }
    // One frame of typing and shaking.
    void Update();

    float preferredWidth() const { return textGenerator.GetPreferredWidth(); }
    float preferredHeight() const { return textGenerator.GetPreferredHeight(); }
    const AdventureTextGenerator& Generator() const { return textGenerator; }

    const Texture* MainTexture() const override;
    LayoutSize Measure(Axis axis) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { Update(); }
    void OnDestroy() override;
    void OnRectResized() override { Relayout(); }
    void OnPopulateMesh(VertexList& vertices) override;

private:
    // Shakes one run of characters. It stays taken until the next text.
    struct CFontShakeController {
        int mStartIndex = -1;
        int mEndIndex = -1;
        ShakeController mController;
        bool mbUse = false;
    };

    const AdventureTextGenerator::Settings& _createTextGenSettings();
    void Rebuild();
    void Relayout();
    void RefreshVertices();
    void OnFontRebuilt(const Font& font);

    void ResetCaption(int index);
    void UpdateCaption();
    void StepCaption();
    void _shakeStart(int firstIndex, int lastIndex);
    void _shakeUpdate();

    std::string bodyText;
    AdventureTextGenerator::Settings settings{.font = Font::Default()};
    AdventureTextGenerator textGenerator;
    // The last character that shows; -1 while the typewriter is off.
    int captionAnimation_IndexNow = -1;
    float captionAnimation_TimeNow = 0;
    std::array<CFontShakeController, 3> shakeControllers;
    bool isSkip = false;
    Subscription fontSubscription{};
};

} // namespace VQX::Adv
