/*
 * Passes text through to the AdventureText that OnCreate finds, so neither method can be called
 * before that; SetText replaces what is shown, while AddText adds to its end.
 */
#include "game/story/text/AdventureTextScrollView.h"

#include "game/story/text/AdventureText.h"

namespace VQX::Adv {

VQX_COMPONENT(AdventureTextScrollView, "VQX.Adv.AdventureTextScrollView");

void AdventureTextScrollView::AddText(std::string_view inText)
{
    mText->AddText(inText);
}

void AdventureTextScrollView::SetText(std::string inText)
{
    mText->SetBodyText(std::move(inText));
}

void AdventureTextScrollView::OnCreate()
{
    mText = Find<AdventureText>("Viewport/Content");
    mText->SetBodyOutLine({.enable = false});
    mText->SetRubyOutLine({.enable = false});
}

} // namespace VQX::Adv
