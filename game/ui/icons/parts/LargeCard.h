#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/icons/parts/BoundView.h"
#include "game/ui/icons/parts/MarkRow.h"

namespace VQX {

// The full picture of a unit card or a support card in its frame. It is hidden while empty.
class LargeCard : public RecordView {
public:
    bool IsCardLoading() const;

protected:
    struct PartNames {
        const char* picture;
        const char* name;
        const char* frame;
    };

    void OnDestroy() override;

    void BindCard(const ObjectQueries& from, const PartNames& names);
    void ShowPicture(const std::string& bundleName, const std::string& imageName) const;
    void ShowStarsAndSchool(int rarity, GameDefine::EAffiliation school) const;
    // The top rarity glows: with its own effect, or with the texture of one that several cards share.
    void ShowEffects(int rarity, Ref<RawImage> sharedEffect);
    void ShowNothing();

    Ref<ImageAssetController> frame;

private:
    Ref<ImageAssetController> picture;
    Ref<ImageAssetController> nameImage;
    Ref<UIAffiliationIcon> schoolMark;
    MarkRow stars;
    Ref<GameObject> frameEffect;
    Ref<RawImage> frameEffectImage;
    Ref<UIEffectFrameSpecular> shine;
    bool isCopyEffFrame = false;
};

} // namespace VQX
