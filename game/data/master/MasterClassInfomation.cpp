/*
 * Keeps the loading state of one table and runs the callbacks stored for its containers. SetData
 * fills them and marks the links as pending, ExpansionData then links the records, and ClearData
 * empties the containers and resets both flags.
 */
#include "game/data/master/MasterClassInfomation.h"

namespace VQX {

const MasterClassInfomation& MasterClassInfomation::Empty()
{
    static const MasterClassInfomation empty("", EMasterClassGroup::None);
    return empty;
}

MasterClassInfomation::MasterClassInfomation(std::string dataName, EMasterClassGroup group)
    : dataName(std::move(dataName)), group(group)
{}

void MasterClassInfomation::AddContainer(Container container)
{
    containers.push_back(std::move(container));
}

void MasterClassInfomation::AddExpansionDependency(std::string dependencyName)
{
    expansionDependencyDataNameList.push_back(std::move(dependencyName));
}

bool MasterClassInfomation::IsCheckTarget(EMasterClassGroup mask) const
{
    // None is the sign bit, not zero, so a mask holding that bit would match it without this test.
    return group != EMasterClassGroup::None &&
           (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(group)) != 0;
}

void MasterClassInfomation::TakeRows(ResponseMasterDataRoot& kept, ResponseMasterDataRoot& fresh) const
{
    if (takeRows)
        takeRows(kept, fresh);
}

void MasterClassInfomation::SetData(const ResponseMasterDataRoot& root)
{
    for (const Container& container : containers)
        container.fill(root);
    isExist = true;
    // The new rows have no links yet.
    isExpansionEnd = false;
}

void MasterClassInfomation::ExpansionData(const MasterSack& sack)
{
    // The end flag stays false here, yet IsNeedExpansionData is false as well, because it also
    // asks for a dependency.
    if (expansionDependencyDataNameList.empty())
        return;

    for (const Container& container : containers) {
        // Linking is optional for a container, whereas `fill` and `clear` are called unchecked and
        // must be set.
        if (container.expand)
            container.expand(sack);
    }
    isExpansionEnd = true;
}

void MasterClassInfomation::ClearData()
{
    for (const Container& container : containers)
        container.clear();
    isExist = false;
    isExpansionEnd = false;
}

} // namespace VQX
