/*
 * Shows a random selection of tips in turn. SetTipsList draws the selection, and OnUpdate calls
 * NextTextData when the time is up or the pointer is released. Progress appears either as a gauge
 * or as a spinner with its label, which SetUseProgress switches against each other.
 */
#include "game/ui/overlays/SysTipsLoading.h"

#include "engine/base/Random.h"
#include "engine/device/Input.h"
#include "engine/scene/Time.h"
#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/text/TextController.h"

#include <numeric>

namespace VQX::Menu {

VQX_COMPONENT(SysTipsLoading, "VQX.Menu.SysTipsLoading");

void SysTipsLoading::TipsData::ListFields(Fields& fields)
{
    FIELDS(fields, title, comment);
}

void SysTipsLoading::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> base = Find("anchor_BG/anim_BG/Asset_floatingWindowBase");
    title_Text = FindOrAdd<TextController>(base, "Asset_TitleLabel/Text_Dialog_Title");
    comment_Text = FindOrAdd<TextController>(base, "Text_Comment");
    loadingImgGO = base->Find("anim_loadingImage");
    loadingTextGO = base->Find("Text_LabelTips");
    title_Text->SetText("");
    comment_Text->SetText("");

    Find("anchor_gauge")->SetActive(true);
    progress = ProgressBar::FindIn(*this);
}

void SysTipsLoading::OnUpdate()
{
    // The wait starts at 0 and keeps falling while there are no tips, so the first tip appears
    // with the next update after the list arrives.
    waitTime -= Time::Delta();
    if (waitTime < 0 || Input::PointerUp())
        NextTextData();
}

void SysTipsLoading::SetTipsList(TipsList list)
{
    tipsListData = std::move(list);
    std::vector<std::size_t> candidates(tipsListData.dataList.size());
    std::iota(candidates.begin(), candidates.end(), 0);

    tipsIndexTable.clear();
    while (!candidates.empty() && tipsIndexTable.size() < MAX_TIPS) {
        // Drawing from the remaining candidates means that no entry comes twice: 25 tips give 10
        // different ones, and 4 tips give all 4 in random order.
        const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        // Copied out before the erase, which invalidates the iterator.
        tipsIndexTable.push_back(*drawn);
        candidates.erase(drawn);
    }
    selectTipsIndex = 0;
    UpdateProgress(0);
}

void SysTipsLoading::NextTextData()
{
    if (tipsIndexTable.empty())
        return;
    SetDataByIdx(tipsIndexTable[selectTipsIndex]);
    // Returns to the first tip after the last. The check for an empty table above also keeps this
    // from dividing by 0.
    selectTipsIndex = (selectTipsIndex + 1) % tipsIndexTable.size();
    waitTime = WAIT_SPEACE_TIME;
}

void SysTipsLoading::SetDataByIdx(std::size_t index)
{
    if (index >= tipsListData.dataList.size())
        return;
    title_Text->SetText(tipsListData.dataList[index].title);
    comment_Text->SetText(tipsListData.dataList[index].comment);
}

void SysTipsLoading::SetUseProgress(bool on)
{
    useProgress = on;
    progress.progressGO->SetActive(on);
    SetLoading(!on);
}

void SysTipsLoading::SetLoading(bool on)
{
    loadingImgGO->SetActive(on);
    loadingTextGO->SetActive(on);
}

} // namespace VQX::Menu
