/*
 * Runs the parts that card windows share. BindCard has to come before OpenWith, which uses the
 * playback button found there, fills in the texts, starts loading the voice and opens the window.
 * The bank loaded there is given back in PrepareToEnd or, if the window is destroyed without it,
 * in OnDestroy.
 */
#include "game/menus/details/SysDetailsCardWindow.h"

#include "game/core/run/Hosting.h"
#include "game/core/save/NewItemMarks.h"
#include "game/ui/icons/parts/CardExpansion.h"
#include "game/ui/icons/parts/LargeCard.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

void SysDetailsCardWindow::BindCard(Ref<LargeCard> card, Ref<ButtonController> cardButton,
                                    Ref<CardExpansion> enlargedCard)
{
    largeCard = std::move(card);
    expansion = std::move(enlargedCard);
    cardButton->SetPushCallback(Bind(this, &SysDetailsCardWindow::_pushCard));
    playbackButton = FindPart<ButtonController>("Asset_VoiceActor/playbackButton");
    playbackButton->SetPushCallback(Bind(this, &SysDetailsCardWindow::_OnPlayBack));
}

void SysDetailsCardWindow::OnDestroy()
{
    // The handle is dropped, since nothing here can wait for it. After PrepareToEnd there is no
    // bank left and the call returns at once.
    voice.Release();
    SysDetailsWindow::OnDestroy();
}

void SysDetailsCardWindow::OpenWith(const CardProfile& profile)
{
    SetPartText("Asset_flavorText/Text_Name", profile.name);
    SetPartText("Asset_flavorText/Text_illustratorName", profile.flavorText);
    SetPartText("Asset_VoiceActor/Text_VoiceActor", profile.voiceActor);
    playbackButton->SetLabel(std::to_string(profile.userCardID));
    voice.Load(profile.characterId);
    Open();
    GameManager::RemoveNewItem(profile.userCardID);
}

void SysDetailsCardWindow::_pushCard()
{
    expansion->CardOpen();
}

Task SysDetailsCardWindow::WaitUntilReady()
{
    co_await SysDetailsWindow::WaitUntilReady();
    co_await WaitWhile([this] { return largeCard->IsCardLoading(); });
}

Task SysDetailsCardWindow::PrepareToEnd()
{
    // The bank goes first, so that its assets are no longer held by it when the unused ones are
    // unloaded.
    co_await voice.Release();
    co_await GameManager::UnloadUnusedAssets();
}

} // namespace VQX::Menu
