#pragma once

#include "game/ui/menu/MenuScene.h"
#include "game/ui/overlays/ProgressBar.h"

namespace VQX::Menu {

// Fills the wait before a battle with tips, which change by themselves and at a tap.
class SysTipsLoading : public MenuScene {
public:
    struct TipsData {
        std::string title;
        std::string comment;

        void ListFields(Fields& fields);
    };

    struct TipsList {
        std::vector<TipsData> dataList;
    };

    // Tips in one showing, and the seconds for which each stays.
    static constexpr std::size_t MAX_TIPS = 10;
    static constexpr float WAIT_SPEACE_TIME = 20;

    // Draws this showing's tips. A shorter list gives fewer.
    void SetTipsList(TipsList list);
    void NextTextData();
    void SetDataByIdx(std::size_t index);

    // The gauge, or else the spinner.
    bool UseProgress() const { return useProgress; }
    void SetUseProgress(bool on);
    void UpdateProgress(float ratio) { progress.Show(ratio); }
    bool IsShowLoading() const { return loadingImgGO->IsActiveSelf(); }
    void SetLoading(bool on);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<TextController> title_Text;
    Ref<TextController> comment_Text;
    Ref<GameObject> loadingImgGO;
    Ref<GameObject> loadingTextGO;
    ProgressBar progress;

    TipsList tipsListData;
    std::vector<std::size_t> tipsIndexTable;
    std::size_t selectTipsIndex = 0; // of the next tip, in that table
    float waitTime = 0;
    bool useProgress = false;
};

} // namespace VQX::Menu
