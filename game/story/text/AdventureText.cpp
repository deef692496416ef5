/*
 * Holds the settings and source text, has the generator turn them into a mesh, and marks the
 * graphic dirty so that OnPopulateMesh hands that mesh over. A change takes one of three paths, by
 * how deep it reaches: Rebuild parses the markup again, Relayout only places the parsed characters
 * again, and RefreshVertices only builds the mesh again. The typewriter moves an index through the
 * same characters from frame to frame, reveals the text up to it, and starts shakes for marked
 * runs as it passes them.
 */
#include "game/story/text/AdventureText.h"

#include "engine/graphics/Texture.h"
#include "game/core/util/SceneUtil.h"

#include <algorithm>

namespace VQX::Adv {
namespace {

constexpr ShakeSettings RunShake{.seconds = 2, .shakesPerSecond = 60, .amplitude = {5, 5}};

} // namespace

VQX_COMPONENT(AdventureText, "VQX.Adv.AdventureText");

// Binds the members directly, so no setter runs and nothing is built here. Scenes name these keys,
// so renaming one breaks the scenes that use it.
void AdventureText::ListFields(Fields& fields)
{
    Graphic::ListFields(fields);
    fields("text", bodyText);
    fields("bodyTextSize", settings.body.size);
    fields("bodyFontStyle", settings.body.fontStyle);
    fields("bodyTextColor", settings.body.color);
    fields("bodySpacing", settings.bodySpacing);
    fields("bodyLineSpacing", settings.bodyLineSpacing);
    fields("bodyOutLineEnable", settings.bodyOutLine.enable);
    fields("bodyOutLineQuality", settings.bodyOutLine.quality);
    fields("bodyOutLineColor", settings.bodyOutLine.color);
    fields("bodyOutLineDistance", settings.bodyOutLine.distance);
    fields("rubyTextSize", settings.ruby.size);
    fields("rubyTextColor", settings.ruby.color);
    fields("rubyFontStyle", settings.ruby.fontStyle);
    fields("rubyOutLineEnable", settings.rubyOutLine.enable);
    fields("rubyOutLineQuality", settings.rubyOutLine.quality);
    fields("rubyOutLineColor", settings.rubyOutLine.color);
    fields("rubyOutLineDistance", settings.rubyOutLine.distance);
    fields("rubySpacingEverythingEnable", settings.rubySpacingEverythingEnable);
}

void AdventureText::SetBodyText(std::string text)
{
    bodyText = std::move(text);
    Rebuild();
}

void AdventureText::SetBodyTextSize(int size)
{
    settings.body.size = size;
    Rebuild();
}

void AdventureText::SetBodyFontStyle(FontStyle style)
{
    settings.body.fontStyle = style;
    Rebuild();
}

// The colour is copied into each character during parsing, where a font element may override it,
// so a new one needs a new parse and not just new vertices.
void AdventureText::SetBodyTextColor(Color textColor)
{
    settings.body.color = textColor;
    Rebuild();
}

void AdventureText::SetRubyTextSize(int size)
{
    settings.ruby.size = size;
    Rebuild();
}

void AdventureText::SetRubyFontStyle(FontStyle style)
{
    settings.ruby.fontStyle = style;
    Rebuild();
}

void AdventureText::SetRubytextColor(Color textColor)
{
    settings.ruby.color = textColor;
    Rebuild();
}

// SpaceLines sets the fixed ruby height while this is on but does not clear it when off. Turning
// it off therefore takes fresh lines from Rebuild; Relayout would keep the old room.
void AdventureText::SetRubySpacingEverythingEnable(bool enable)
{
    settings.rubySpacingEverythingEnable = enable;
    Rebuild();
}

void AdventureText::SetFont(Asset<Font> font)
{
    settings.font = std::move(font);
    Rebuild();
}

void AdventureText::SetBodySpacing(int spacing)
{
    settings.bodySpacing = spacing;
    Relayout();
}

void AdventureText::SetBodyLineSpacing(int spacing)
{
    settings.bodyLineSpacing = spacing;
    Relayout();
}

void AdventureText::SetBodyOutLine(const TextOutline& outline)
{
    settings.bodyOutLine = outline;
    RefreshVertices();
}

void AdventureText::SetRubyOutLine(const TextOutline& outline)
{
    settings.rubyOutLine = outline;
    RefreshVertices();
}

void AdventureText::AddText(std::string_view inText)
{
    if (settings.font)
        settings.font->ReportMissingGlyphs(inText);
    textGenerator.Populate_Add(inText, _createTextGenSettings());
    SetAllDirty();
}

void AdventureText::StartCaptionAnim()
{
    ResetCaption(0);
    textGenerator.SetVisibleAll(false);
    RefreshVertices();
}

void AdventureText::EndCaptionAnim()
{
    ResetCaption(-1);
    textGenerator.SetVisibleAll(true);
    // The displaced characters keep their last offset, and with the controllers reset nothing
    // would write a new one, so the offsets are cleared here.
    textGenerator.ClearCharOffsetPositionAll();
    RefreshVertices();
}

bool AdventureText::IsCaptionAnimEnd() const
{
    return captionAnimation_IndexNow < 0 || captionAnimation_IndexNow >= textGenerator.CharInfoNum() - 1;
}

void AdventureText::Update()
{
    // The caption goes first, so a shake that it starts already moves its characters in this
    // frame.
    UpdateCaption();
    _shakeUpdate();
}

const Texture* AdventureText::MainTexture() const
{
    return settings.font ? &settings.font->GetTexture() : nullptr;
}

LayoutSize AdventureText::Measure(Axis axis)
{
    return {.min = 0, .preferred = axis == AxisX ? preferredWidth() : preferredHeight(), .flexible = 0};
}

void AdventureText::OnCreate()
{
    SetRaycastTarget(false);
    fontSubscription = Font::TextureRebuilt().Subscribe(Bind(this, &AdventureText::OnFontRebuilt));
    // It may have been given a text while its object was still inactive.
    if (textGenerator.CharInfoNum() == 0)
        Rebuild();
}

void AdventureText::OnEnable()
{
    Graphic::OnEnable();
    Relayout();
}

void AdventureText::OnDestroy()
{
    // The font event holds a binding to this object and would call it after its end.
    Font::TextureRebuilt().Unsubscribe(fontSubscription);
}

void AdventureText::OnPopulateMesh(VertexList& vertices)
{
    if (IsActiveAndEnabled())
        vertices = textGenerator.Vertices();
}

const AdventureTextGenerator::Settings& AdventureText::_createTextGenSettings()
{
    settings.rect = GetRectTransform() ? GetRect() : Rect{};
    return settings;
}

void AdventureText::Rebuild()
{
    if (settings.font)
        settings.font->ReportMissingGlyphs(bodyText);
    textGenerator.Populate(bodyText, _createTextGenSettings());
    SetAllDirty();
}

void AdventureText::Relayout()
{
    const Vector2 sizeBefore{preferredWidth(), preferredHeight()};
    textGenerator.RefreshTextInfos(_createTextGenSettings());
    RefreshVertices();
    // OnRectResized leads here too. Asking for layout only when the preferred size has changed
    // keeps a resize from requesting the next layout pass, and so on without end.
    if (sizeBefore != Vector2(preferredWidth(), preferredHeight()))
        SetLayoutDirty();
}

void AdventureText::RefreshVertices()
{
    textGenerator.RefreshVertices(settings);
    SetVerticesDirty();
}

void AdventureText::OnFontRebuilt(const Font& font)
{
    // The event reports any font. A rebuilt texture may have moved the glyphs, so their stored
    // texture coordinates must be read again.
    if (&font == settings.font.Get())
        Relayout();
}

void AdventureText::ResetCaption(int index)
{
    captionAnimation_IndexNow = index;
    captionAnimation_TimeNow = 0;
    shakeControllers = {};
}

void AdventureText::UpdateCaption()
{
    if (IsCaptionAnimEnd()) {
        // A single character counts as typed from the start, so no step ever shows it.
        if (textGenerator.CharInfoNum() == 1 && !textGenerator.CharInfos().front().bDraw) {
            textGenerator.SetVisibleAll(true);
            RefreshVertices();
        }
        return;
    }

    captionAnimation_TimeNow += Util::GetUnscaledTimeSecond();
    if (!isSkip && captionAnimation_TimeNow < CAPTION_SPEED)
        return;
    // Time beyond the step is dropped, not carried over. With frames of 0.033 s a step comes at
    // every second frame, after 0.066 s, and a long frame still makes just one step.
    captionAnimation_TimeNow = 0;
    StepCaption();
    textGenerator.RevealUpTo(captionAnimation_IndexNow);
    RefreshVertices();
}

// Passes one ordinary character, and with it the line feeds and shaking runs that come before it.
void AdventureText::StepCaption()
{
    const int lastIndex = textGenerator.CharInfoNum() - 1;
    int& index = captionAnimation_IndexNow;
    std::optional<int> runStart;
    // Take "a", a shaking "bcd", then "ef". The first step moves the index from 0 to 1. The second
    // passes 1 to 3, meets "e" at 4, starts the shake for 1 to 3, and stops at 5, so the whole run
    // appears at once.
    while (true) {
        const CharInfo& character = textGenerator.CharInfos()[index];
        if (character.IsShake() && !runStart)
            runStart = index;
        else if (!character.IsShake() && runStart)
            _shakeStart(*std::exchange(runStart, std::nullopt), index - 1);

        if (index == lastIndex)
            break;
        ++index;
        if (!character.IsLineFeed() && !character.IsShake())
            return;
    }
    // A run that reaches the end of the text has no character after it to close it in the loop.
    if (runStart)
        _shakeStart(*runStart, lastIndex);
}

void AdventureText::_shakeStart(int firstIndex, int lastIndex)
{
    // A controller stays taken after its shake has ended, until ResetCaption. Once all three are
    // taken, further runs appear without shaking.
    const auto shake = std::ranges::find(shakeControllers, false, &CFontShakeController::mbUse);
    if (shake == shakeControllers.end())
        return;
    *shake = {.mStartIndex = firstIndex, .mEndIndex = lastIndex, .mbUse = true};
    shake->mController.StartShake(nullptr, RunShake);
}

void AdventureText::_shakeUpdate()
{
    bool hasMoved = false;
    for (CFontShakeController& shake : shakeControllers) {
        if (shake.mController.IsEnd())
            continue;
        shake.mController.Update();
        textGenerator.SetCharOffsetPosition(shake.mStartIndex, shake.mEndIndex, shake.mController.GetOffsetPos());
        hasMoved = true;
    }
    if (hasMoved)
        RefreshVertices();
}

} // namespace VQX::Adv
