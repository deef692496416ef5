#pragma once

#include "game/data/master/MasterFwd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VQX {

// Tables are loaded by group. A single bit names one; the last three values are masks.
enum class EMasterClassGroup : std::int32_t {
    MainUnit = 0x1,
    SupportUnit = 0x2,
    Weapon = 0x4,
    Amulet = 0x8,
    Formation = 0x10,
    Skill = 0x20,
    Item = 0x40, // has no table: the items are in Skill
    Costume = 0x80,
    Title = 0x100,
    CardBoard = 0x200,
    FrameLevel = 0x400,
    Adventure = 0x800,
    Expedition = 0x1000,
    Property = 0x2000,
    Voice = 0x4000,
    Sound = 0x8000,
    Boost = 0x10000,
    PoseItem = 0x20000,
    QuestKind = 0x40000,
    Other = 0x20000000,
    Debug_Battle = 0x40000000,
    None = INT32_MIN,

    Login = 0x2003FDFF, // all but CardBoard, QuestKind and Debug_Battle
    OffLine = Login | QuestKind,
    FromLocal = Login | Debug_Battle,
};

constexpr EMasterClassGroup operator|(EMasterClassGroup left, EMasterClassGroup right)
{
    return static_cast<EMasterClassGroup>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

// The master data's entry for one table: how to fill, drop and link it, and how far that has come.
class MasterClassInfomation {
public:
    // The actions on one of the containers that the table's rows go into.
    struct Container {
        std::function<void(const ResponseMasterDataRoot&)> fill;
        std::function<void()> clear;
        std::function<void(const MasterSack&)> expand;
    };

    // Stands for a table that is not registered.
    static const MasterClassInfomation& Empty();

    MasterClassInfomation(std::string dataName, EMasterClassGroup group);

    void AddContainer(Container container);
    // Moves the table's rows from one root into another, leaving the other tables of both as they are.
    using RowsTaker = std::function<void(ResponseMasterDataRoot& kept, ResponseMasterDataRoot& fresh)>;
    void SetRowsTaker(RowsTaker taker) { takeRows = std::move(taker); }
    void TakeRows(ResponseMasterDataRoot& kept, ResponseMasterDataRoot& fresh) const;
    // Only a table that names the tables its records refer to is linked after loading.
    void AddExpansionDependency(std::string dependencyName);

    const std::string& DataName() const { return dataName; }
    EMasterClassGroup Group() const { return group; }
    const std::vector<std::string>& ExpansionDependencyDataNames() const { return expansionDependencyDataNameList; }
    bool IsExist() const { return isExist; }
    bool IsNeedExpansionData() const { return !isExpansionEnd && !expansionDependencyDataNameList.empty(); }
    bool IsCheckTarget(EMasterClassGroup mask) const;

    void SetData(const ResponseMasterDataRoot& root);
    void ExpansionData(const MasterSack& sack);
    void ClearData();

private:
    std::string dataName;
    EMasterClassGroup group;
    std::vector<Container> containers;
    RowsTaker takeRows;
    std::vector<std::string> expansionDependencyDataNameList;
    bool isExist = false;
    bool isExpansionEnd = false;
};

} // namespace VQX
