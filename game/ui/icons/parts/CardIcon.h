#pragma once

#include "game/core/define/IconTypes.h"
#include "game/core/define/UnitTypes.h"
#include "game/ui/icons/parts/FramedIcon.h"
#include "game/ui/toolkit/images/ResourceImagePool.h"

namespace VQX {

// What the icons of unit cards and support cards share: the card's picture, her school and her level.
class CardIcon : public FramedIcon {
public:
    void UnLoadCharIcon();

protected:
    using CardKind = ResourceImagePool::ImgType;
    using BoostRows = MasterList<MASTERDATA_EVENT_BOOST_EFFECT>;

    static bool IsBoosted(const std::string& cardMasterId, const BoostRows& rows);
    // What the older icons write for one condition; empty for any other value.
    static std::string ConditionText(GameDefine::EIconCondition condition);

    void BindCardParts();
    // An empty id hides the picture. Renting goes through the shared pool, where there is one.
    void LoadCardPicture(CardKind kind, const std::string& pictureId);
    void RentCardPicture(CardKind kind, const std::string& pictureId);
    void ShowSchool(GameDefine::EAffiliation school) const;
    void ShowLevel(int level) const;
    // A grey icon takes no pushes.
    void SetGrayOut(bool isGray) const;

    Ref<GameObject> levelPlate;
    Ref<UINumberTexture> levelDigits;

private:
    void OnPictureRented(const std::string& pictureId, Asset<ResourceImage> image);

    Ref<UIAffiliationIconSmall> schoolMark;
    std::string nowSetCardPicID;
};

} // namespace VQX
