#pragma once

#include "game/data/records/RecordCounts.h"

namespace VQX {

struct ResponseExpeditionMapData;
struct ResponseExpeditionPoint;

// Something that a team may bring back.
struct ExpeditionItem {
    std::string dxpeditionDropItemMasterId;
    std::shared_ptr<MASTER_DATA_ITEM> itemData; // none for an item that the master data lacks
    int num = 0;
    int probability = 0;
};

// An area that a team can be sent to. The `fuge` values are those of a great success.
class ExpeditionPointData {
public:
    explicit ExpeditionPointData(const ResponseExpeditionPoint& row);

    // Each known item once, those of an ordinary success first.
    std::vector<ExpeditionItem> GetAllDropItem() const;

    std::string masterId;
    std::string name;
    std::string time;            // the duration, as it is shown
    std::string recommendStatus; // "SPRM_SIN", "SPRM_GI" or "SPRM_TAI"
    int recommendValue = 0;
    std::vector<ExpeditionItem> successDropItemList;
    int successExp = 0;
    std::vector<ExpeditionItem> fugeSuccessDropItemList;
    int fugeSuccessExp = 0;
    std::string startDate;
    std::string endDate;
    std::string immediateFeedbackValue; // the premium price of returning at once, as a decimal
};

// The areas that are open now.
class ExpeditionPoint {
public:
    explicit ExpeditionPoint(const ResponseExpeditionMapData& reply);

    int GetExpeditionNum() const { return CountOf(pointList); }
    std::shared_ptr<ExpeditionPointData> GetDataOfIndex(int index) const { return ElementOrEmpty(pointList, index); }
    std::shared_ptr<ExpeditionPointData> GetDataOfExpeditionId(const std::string& areaId) const;

private:
    RecordList<ExpeditionPointData> pointList;
};

} // namespace VQX
