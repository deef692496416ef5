/*
 * Sorts league bonuses into up and down groups, and loads the character pictures and the offset
 * table that go with them. Both loading tasks follow the same path: register the elements,
 * prefetch their bundles, load them, then hand the result to the callback. A failure at either
 * step ends the task early through IsFailure. The offset text is reshaped by WrapOffsetText before
 * parsing, and charaOffSet later looks up single characters in the resulting table.
 */
#include "game/menus/dressup/miniCharaCreate.h"

#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "game/core/define/UnitTypes.h"
#include "game/core/run/ContactResult.h"
#include "game/data/master/tables/League.h"
#include "game/resources/ResourceLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"

#include <algorithm>

namespace VQX::miniCharaCreate {
namespace {

using NestInvDefine::EMiniCharImageType;

constexpr const char* OffsetAsset = "OTHER_PARAM";
constexpr const char* OffsetBundle = "other_param";

const char* KindName(EMiniCharImageType type)
{
    switch (type) {
    case EMiniCharImageType::Joy:
        return "Joy";
    case EMiniCharImageType::Battle:
        return "Battle";
    case EMiniCharImageType::Down:
        return "Down";
    // Kinds without a case of their own share the name "Normal", and so share one key per
    // character in the map that `load` builds.
    default:
        return "Normal";
    }
}

// Less damage received helps: for these kinds a negative value is the good one.
bool IsReceivedDamage(int effectKind)
{
    using enum GameDefine::EUnitParameterType;
    const GameDefine::EUnitParameterType parameter = MASTER_DATA_PVE_EFFECT_OVRA::GetUnitParameterType(effectKind);
    return parameter == PRM_RCV_ATKDMG || parameter == PRM_RCV_OHGDMG;
}

// The callers hear nothing of a failure; but a player who gave up in the bundle dialog is taken to the title, as its
// button says.
bool IsFailure(const Outcome<ContactResult>& result)
{
    // An outcome that was never set counts as no failure, so the task goes on.
    if (!result || !result->IsError())
        return false;
    if (result->errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
        if (const Ref<Menu::MenuSceneCtrl> root = Menu::MenuSceneCtrl::Instance())
            root->RequestReturnTitle();
    }
    return true;
}

} // namespace

void miniCharaOffset::ListFields(Fields& fields)
{
    FIELDS(fields, id, upX, upY, downX, downY);
}

void miniCharaOffsetList::ListFields(Fields& fields)
{
    FIELDS(fields, Offset);
}

bonusData createOvraBonusData(const std::vector<pveEffectOvra>& data)
{
    bonusData split;
    for (const pveEffectOvra& row : data) {
        // The inequality flips the sign test for received damage. An ordinary +10 gives true !=
        // false, so up; received damage of -10 gives false != true, also up; received damage of 0
        // gives true != true, so down.
        const bool isUp = (row.value >= 0) != IsReceivedDamage(row.effect_kind);
        auto& group = isUp ? split.upData : split.downData;
        group[row.character_master_id].push_back({.kind = row.effect_kind, .mode = row.value_mode, .value = row.value});
    }
    return split;
}

// The list and the callback are taken by value because the task suspends: references to the
// caller's objects could dangle by the time it resumes.
Task load(std::vector<dlParam> dlList, ImageCallback callback)
{
    ResourceLoader loader;
    for (const dlParam& request : dlList) {
        const std::string image = NestInvDefine::CreateMiniCharImageName(request.characterMasterID, request.imageType);
        loader.RequestLoadElem(ResourceLoader::EElemType::ImageAsset, image,
                               NestInvDefine::CreateMiniCharBundleName(request.characterMasterID), image);
    }
    Outcome<ContactResult> result;
    co_await loader.PrefetchLoadAssetBundle(result.Setter());
    if (IsFailure(result))
        co_return;
    co_await loader.LoadResource(ResourceLoader::EElemType::Invalid, result.Setter());
    if (IsFailure(result))
        co_return;

    std::map<std::string, Asset<ResourceImage>> images;
    for (const dlParam& request : dlList) {
        const std::string key = request.characterMasterID + KindName(request.imageType);
        // Repeated requests are all registered with the loader, but the picture is fetched from it
        // once per key.
        if (!images.contains(key))
            images.emplace(key, loader.GetImageAsset(NestInvDefine::CreateMiniCharImageName(request.characterMasterID,
                                                                                            request.imageType)));
    }
    // The loader goes with this task, but the pictures stay loaded while the caller holds them.
    if (callback)
        callback(std::move(images));
}

std::string WrapOffsetText(std::string_view text)
{
    // The asset holds a bare value, while the parser fills a record with a member `Offset`. So
    // [{"id": "A"}] becomes {"Offset":[{"id":"A"}]}. Spaces inside quoted strings go as well, so
    // an id in the table cannot keep one.
    std::string wrapped = "{\"Offset\":" + std::string(text) + "}";
    std::erase_if(wrapped, [](char c) { return c == '\n' || c == '\r' || c == ' '; });
    return wrapped;
}

Task loadOffset(OffsetCallback callback)
{
    ResourceLoader loader;
    loader.RequestLoadElem(ResourceLoader::EElemType::Text, OffsetAsset, OffsetBundle, OffsetAsset);
    // A bundle that fails here would fail again in the load below, asking the player twice.
    Outcome<ContactResult> result;
    co_await loader.PrefetchLoadAssetBundle(result.Setter());
    if (IsFailure(result))
        co_return;
    co_await loader.LoadResource(ResourceLoader::EElemType::Invalid, result.Setter());
    if (IsFailure(result))
        co_return;
    std::optional<miniCharaOffsetList> table =
        Json::Parse<miniCharaOffsetList>(WrapOffsetText(loader.GetText(OffsetAsset)));
    // Text that does not parse ends like a failed load: the callback is not called.
    if (table && callback)
        callback(std::move(*table));
}

Vector3 charaOffSet(const miniCharaOffsetList* offsetBank, std::string characeterMasterID, bool upDown)
{
    if (!offsetBank)
        return {};
    // The table's ids are in upper case and the comparison is exact, so "ovra_0001" is found only
    // after this conversion. If an id occurs twice, the first entry counts.
    const std::string id = Strings::ToUpper(characeterMasterID);
    const auto found = std::ranges::find(offsetBank->Offset, id, &miniCharaOffset::id);
    if (found == offsetBank->Offset.end())
        return {};
    return upDown ? Vector3(found->upX, found->upY, 0) : Vector3(found->downX, found->downY, 0);
}

} // namespace VQX::miniCharaCreate
