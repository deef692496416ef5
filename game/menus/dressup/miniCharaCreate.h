#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Task.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/party/PartySettings.h"

#include <functional>
#include <map>

namespace VQX::ResourceUtil {
struct ResourceImage;
}
namespace VQX {
using ResourceUtil::ResourceImage;
}

// The small mini-character pictures that the league screens show beside a league's character bonuses, their offsets,
// and the bonuses themselves. The callers show the up group with `Joy` pictures and the up offsets, the down group
// with `Down` pictures and the down offsets. Failures never call back.
namespace VQX::miniCharaCreate {

// One picture to load.
struct dlParam {
    std::string characterMasterID;
    NestInvDefine::EMiniCharImageType imageType = NestInvDefine::EMiniCharImageType::Normal;
};

// Where a character's picture sits in the up place and in the down place.
struct miniCharaOffset {
    std::string id; // in upper case
    float upX = 0;
    float upY = 0;
    float downX = 0;
    float downY = 0;

    void ListFields(Fields& fields);
};

struct miniCharaOffsetList {
    std::vector<miniCharaOffset> Offset;

    void ListFields(Fields& fields);
};

using ImageCallback = std::function<void(std::map<std::string, Asset<ResourceImage>>)>;
using OffsetCallback = std::function<void(miniCharaOffsetList)>;

// Up: a bonus of 0 or more, or a lower received damage; down: the rest.
bonusData createOvraBonusData(const std::vector<pveEffectOvra>& data);
// Calls back with the pictures keyed by id and kind name ("OVRA_0001Joy"); the first request of a key wins.
Task load(std::vector<dlParam> dlList, ImageCallback callback);
// Calls back with the table of the text asset "OTHER_PARAM".
Task loadOffset(OffsetCallback callback);
// (x, y, 0) of the up or the down place; zero for a character that the table lacks.
Vector3 charaOffSet(const miniCharaOffsetList* offsetBank, std::string characeterMasterID, bool upDown);

// The text of the offset table as the JSON reader takes it: wrapped under "Offset", without line breaks and spaces.
std::string WrapOffsetText(std::string_view text);

} // namespace VQX::miniCharaCreate
