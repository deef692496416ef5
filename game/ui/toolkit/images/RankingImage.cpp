/*
 * Shows a rank on a badge by switching and filling the badge's parts, and does nothing without a
 * top object.
 */
#include "game/ui/toolkit/images/RankingImage.h"

#include "game/core/util/FindOrAdd.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX {

void RankingImage::SetRank(int rank) const
{
    constexpr int MedalCount = 3;
    if (!topGO)
        return;
    topGO->SetActive(rank > 0);
    if (rank <= 0)
        return;

    const bool isNumbered = rank > MedalCount;
    // Picture indices count from 0 and stop at MedalCount: rank 1 gives 0, rank 3 gives 2, and
    // ranks 4 and 50 both give 3, the picture that the numbered ranks share.
    if (const auto medal = FindOrAdd<ImageAssetController>(topGO, "PvE_Ornament_000"))
        medal->SetImage(std::min(rank - 1, MedalCount));
    ExtTextController::SetText_Safe(FindOrAdd<TextController>(topGO, "Text_Ornament_003_Num"),
                                    isNumbered ? std::to_string(rank) : "");
    if (const Ref<GameObject> plate = topGO->Find("Text_Ornament_003_Grade"))
        plate->SetActive(isNumbered);
}

} // namespace VQX
