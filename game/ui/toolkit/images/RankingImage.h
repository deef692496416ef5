#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

namespace VQX {

// The badge of a place in a ranking: a medal for the first three, and a plate with the number for the others.
class RankingImage {
public:
    RankingImage() = default;
    explicit RankingImage(Ref<GameObject> top) : topGO(std::move(top)) {}

    // A rank below 1 hides it.
    void SetRank(int rank) const;

private:
    Ref<GameObject> topGO;
};

} // namespace VQX
