#pragma once

#include "game/ui/menu/MenuScene.h"
#include "game/ui/overlays/ProgressBar.h"
#include "game/ui/toolkit/scroll/PageScrollRect.h"

#include <array>
#include <optional>

namespace Engine {
class Image;
}

namespace VQX::Menu {

// Fills the wait for a download with three pages that each introduce a character, on a ground of her colour.
class SysDownloading : public MenuScene {
public:
    static constexpr int MAX_CHARA = 3;

    // The start-up argument. A page whose id is empty or unknown is left to chance.
    struct Settings {
        std::string specifyCharacterID_00;
        std::string specifyCharacterID_01;
        std::string specifyCharacterID_02;
    };

    struct DownloadCharacterInfo {
        struct CharacterData {
            std::string id;
            std::string name;
            std::string ruby;
            std::string comment;
            std::string resources; // her picture
            // From 0 to 255.
            float color_r = 0;
            float color_g = 0;
            float color_b = 0;

            Color GetColor() const;
            void ListFields(Fields& fields);
        };

        std::vector<CharacterData> characterDataList;

        // From a bare array.
        static DownloadCharacterInfo FromJson(std::string_view text);
    };

    Task StartUp(SceneArgs inArg) override;
    void UpdateProgress(float ratio) { progress.Show(ratio); }

protected:
    void OnCreate() override;

private:
    using CharacterData = DownloadCharacterInfo::CharacterData;

    static constexpr int NoPage = -1;

    void ChooseCharacters(const std::vector<CharacterData>& characters, const Settings& settings);
    void FillPage(int page, const CharacterData& character);
    void Turn(PageScrollRect::EMoveDir direction) { pageScrollRect->StartMove(direction); }
    void OnMovePage(PageScrollRect::EMoveDir direction);
    void OnMoving(float distance);
    int PageBeside(int step) const { return (selectPageIdex + step + MAX_CHARA) % MAX_CHARA; }
    void _refreshBGColor();

    ProgressBar progress;
    Ref<PageScrollRect> pageScrollRect;
    Ref<Image> imageColor_Image;

    std::array<std::optional<CharacterData>, MAX_CHARA> randomCharacterData;
    int selectPageIdex = 0;
    int nextTargetIdex = NoPage;
    float scrollTargetDistance = 0;
};

} // namespace VQX::Menu
