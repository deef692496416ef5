/*
 * Introduces three characters on swipeable pages while a download runs. StartUp loads the
 * character list, lets ChooseCharacters settle one character for a page, sets the ground's colour
 * and only then shows the scene and fills the pages. From there the scroll rect drives the screen:
 * its callbacks keep the selected page, the page being approached and the distance moved, and
 * _refreshBGColor blends the ground from these three. The progress bar is fed separately through
 * UpdateProgress.
 */
#include "game/ui/overlays/SysDownloading.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "game/core/define/Display.h"
#include "game/ui/overlays/OverlayScene.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <numeric>

namespace VQX::Menu {
namespace {

using EMoveDir = PageScrollRect::EMoveDir;

constexpr const char* CharacterFile = "Download/Text/DWONLOAD_INFO";
constexpr const char* PictureFolder = "Download/Textures/texAsset/";
constexpr int ShufflePasses = 10;

// Entries are only ever swapped, so each index stays in the result exactly once and pages left to
// chance draw different list entries. A count of 0 gives an empty list without asking for a random
// number.
std::vector<int> ShuffledIndices(int count)
{
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    for (int pass = 0; pass < ShufflePasses; ++pass) {
        for (int& index : indices)
            std::swap(index, indices[Random::Range(0, count - 1)]);
    }
    return indices;
}

} // namespace

VQX_COMPONENT(SysDownloading, "VQX.Menu.SysDownloading");

void SysDownloading::CharacterData::ListFields(Fields& fields)
{
    FIELDS(fields, id, name, ruby, comment, resources, color_r, color_g, color_b);
}

Color SysDownloading::CharacterData::GetColor() const
{
    // The channels are floats, so the division keeps its fraction: 255, 51, 0 becomes 1, 0.2, 0.
    // The colour is always opaque.
    return {color_r / 255, color_g / 255, color_b / 255, 1};
}

SysDownloading::DownloadCharacterInfo SysDownloading::DownloadCharacterInfo::FromJson(std::string_view text)
{
    DownloadCharacterInfo info;
    Json::Read(text, info.characterDataList);
    return info;
}

void SysDownloading::OnCreate()
{
    MenuScene::OnCreate();
    progress = ProgressBar::FindIn(*this);
    const Ref<GameObject> main = Find("anchor_Main/anim_main");
    imageColor_Image = main->Find<Image>("image_CharacterBase");

    const Ref<Animator> arrowAnim = main->Find<Animator>("Asset_arrow/anim_arrow");
    // The arrows only start a scroll. The selected page changes later, when the scroll rect
    // reports through OnMovePage, so arrows and swipes share one path.
    arrowAnim->Find<ButtonController>("Right")->SetPushCallback(Bind(this, &SysDownloading::Turn, EMoveDir::Next));
    arrowAnim->Find<ButtonController>("Left")->SetPushCallback(Bind(this, &SysDownloading::Turn, EMoveDir::Previous));
    arrowAnim->SetTrigger("CMN_AP_IN");

    pageScrollRect = main->Find<PageScrollRect>("Scroll View");
    pageScrollRect->SetPageChangeCmnSE(SoundDefine::ESECommonUI::Swipe);
    pageScrollRect->SetOnMovePage(Bind(this, &SysDownloading::OnMovePage));
    pageScrollRect->SetOnMoving(Bind(this, &SysDownloading::OnMoving));
}

Task SysDownloading::StartUp(SceneArgs inArg)
{
    // Hidden across both waits below, so that unfilled pages are not seen while the list loads.
    SetMenuActive(false);
    co_await MenuScene::StartUp(inArg);

    const auto request = Resources::LoadAsync(CharacterFile, AssetType::Of<TextAsset>());
    co_await request;
    const Asset<TextAsset> file = request->Get<TextAsset>();
    const auto dwonLoadInfo = DownloadCharacterInfo::FromJson(file ? file->Text() : "");
    ChooseCharacters(dwonLoadInfo.characterDataList, ArgOr<Settings>(inArg, 0));
    _refreshBGColor();

    GameManager::PlaceOverlay(*this, GameDefine::RENDER_SORT_ORDER_SYSTEM_DOWNLOADING);
    SetMenuActive(true);
    // The pages can load their pictures, and be laid out, only once they are shown.
    pageScrollRect->SetLoopPage(true);
    // A page is empty here when the list is too short and no valid id was given for it. Such a
    // page keeps what its scene holds.
    for (int page = 0; page < MAX_CHARA; ++page) {
        if (randomCharacterData[page])
            FillPage(page, *randomCharacterData[page]);
    }
}

// The draw is indexed by page, so a named page leaves its drawn entry unused. If the draw is 4, 0,
// 2 and the second id names entry 7, the pages show 4, 7, 2.
void SysDownloading::ChooseCharacters(const std::vector<CharacterData>& characters, const Settings& settings)
{
    const std::vector<int> drawn = ShuffledIndices(static_cast<int>(characters.size()));
    const std::array specifyCharacterIDs = {settings.specifyCharacterID_00, settings.specifyCharacterID_01,
                                            settings.specifyCharacterID_02};
    for (std::size_t page = 0; page < MAX_CHARA; ++page) {
        const auto named = std::ranges::find(characters, specifyCharacterIDs[page], &CharacterData::id);
        // The check for an empty id keeps a list entry with a blank id from passing as a match. An
        // unknown id ends at the draw as well.
        if (!specifyCharacterIDs[page].empty() && named != characters.end())
            randomCharacterData[page] = *named;
        else if (page < drawn.size())
            randomCharacterData[page] = characters[drawn[page]];
    }
}

void SysDownloading::FillPage(int page, const CharacterData& character)
{
    const Ref<GameObject> root = pageScrollRect->Find(fmt::format("Viewport/Content/Data0{}", page));
    root->Find<TextController>("Text_Name")->SetText(character.name);
    root->Find<TextController>("Text_Name/Image/Text_Ruby")->SetText(character.ruby);
    root->Find<TextController>("Text_Comment")->SetText(character.comment);
    root->Find<ImageAssetController>("Image_LoadCard")->ResorcesLoadImage(PictureFolder + character.resources);
}

void SysDownloading::OnMovePage(EMoveDir direction)
{
    // The pages form a ring: Next from page 2 gives (2 + 1 + 3) % 3 = 0, and Previous from page 0
    // gives 2. Any other direction keeps the page and only ends the move.
    if (direction == EMoveDir::Next || direction == EMoveDir::Previous)
        selectPageIdex = PageBeside(direction == EMoveDir::Next ? 1 : -1);
    nextTargetIdex = NoPage;
    scrollTargetDistance = 0;
    _refreshBGColor();
}

void SysDownloading::OnMoving(float distance)
{
    // A negative distance moves towards the next page. At 0 the old target may stay, because the
    // blend is then 0 and its colour has no weight.
    if (distance != 0)
        nextTargetIdex = PageBeside(distance < 0 ? 1 : -1);
    scrollTargetDistance = distance;
    _refreshBGColor();
}

void SysDownloading::_refreshBGColor()
{
    const auto colorOf = [this](int page, Color otherwise) {
        return page != NoPage && randomCharacterData[page] ? randomCharacterData[page]->GetColor() : otherwise;
    };
    // A page without a character counts as white when selected. As a target it takes the current
    // colour, so the ground does not change on the way to it.
    const Color current = colorOf(selectPageIdex, Color::White());
    // At a distance of -0.25 from page 0, the ground is a quarter of the way to page 1's colour.
    // Distances beyond one page are held at 1.
    const float blend = std::min(std::abs(scrollTargetDistance), 1.0f);
    imageColor_Image->SetColor(Lerp(current, colorOf(nextTargetIdex, current), blend));
}

} // namespace VQX::Menu
