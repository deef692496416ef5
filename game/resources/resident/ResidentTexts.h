#pragma once

#include "game/core/define/UnitTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace VQX::MenuDefine {
enum class EListOrderType;
enum class EListSortType;
} // namespace VQX::MenuDefine

// The common display texts. The local bank answers first; the bundle's bank is there only after the login.
namespace VQX::GameManager {

// By key, or by its hash (see GameResidentTextID.h). A key that no bank has gives the empty text.
std::string GetResidentText(std::string_view id);
std::string GetResidentText(int hash);

// The same, telling a missing text apart: the empty text before the login, and none after it.
std::optional<std::string> FindResidentText(std::string_view id);
std::optional<std::string> FindResidentText(int hash);

// The names of values: empty before the login, and for a value that has none.
std::string GetAffiliationName(GameDefine::EAffiliation affiliation);
std::string GetAttributeText(GameDefine::EAttributeType attribute);
std::string GetUnitSpecialTypeName(GameDefine::EUnitSpecialType type);
std::string GetWeaponTypeName(GameDefine::EWeaponType type);
std::string GetUnitParameterTypeName(GameDefine::EUnitParameterType type);
std::string GetUnitParameterTypeShortName(GameDefine::EUnitParameterType type);
std::string GetListOrderTypeName(MenuDefine::EListOrderType type);
std::string GetListSortTypeName(MenuDefine::EListSortType type);
std::string GetSkillTypeName(GameDefine::ESkillType type);

// A formation's skill has a name, though it is no type of skill.
inline constexpr auto FormationSkillType = static_cast<GameDefine::ESkillType>(7);

} // namespace VQX::GameManager
