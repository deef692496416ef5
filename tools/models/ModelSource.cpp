// The packer's <model> declaration: a model made by a Blender script, and its clips; see docs/components/models.md.

#include "engine/assets/AssetKinds.h"
#include "engine/assets/models/GltfReader.h"
#include "engine/base/Strings.h"
#include "tools/models/Blender.h"
#include "tools/packer/Source.h"
#include "tools/pictures/Table.h"

#include <boost/json.hpp>
#include <fmt/format.h>

#include <memory>
#include <mutex>

namespace Models {
namespace {

using Engine::ContentError;
using Engine::Markup;

// Raise this when the same sources make another model, so that cached models are made again.
constexpr std::string_view MakerVersion = "2";
// The scripts' shared modules: a change to any of them makes every model again.
constexpr std::string_view LibraryFolder = "/models/_blender";
constexpr std::string_view CharacterTable = "/art/_tables/characters.table";
constexpr char FieldEnd = '\0';

// What the script is told: the declaration's settings, and a character's looks from the table of her pictures.
std::string SettingsOf(const Packer::Source& source)
{
    const Markup& declaration = source.Declaration();
    boost::json::object settings{{"name", declaration.Require("name")}};
    if (declaration.Has("character")) {
        const Pictures::Table table(source.ReadFile(std::string(CharacterTable)));
        boost::json::object look;
        try {
            for (const auto& [column, value] : table.Find(declaration.Get("character")))
                look[column] = value;
        } catch (const std::exception& error) {
            throw ContentError(declaration.place, error.what());
        }
        settings["look"] = std::move(look);
    }
    for (const char* key : {"sword", "part"}) {
        if (declaration.Has(key))
            settings[key] = declaration.Get(key);
    }
    return boost::json::serialize(settings);
}

// Everything that the model's bytes depend on.
std::string RecipeOf(const Packer::Source& source, const std::string& script, const std::string& settings)
{
    std::string recipe = fmt::format("{}{}{}{}", MakerVersion, FieldEnd, Blender::Stamp(), FieldEnd);
    recipe += script + FieldEnd + source.ReadFile(script) + FieldEnd;
    for (const std::string& path : source.ListFiles(std::string(LibraryFolder)))
        recipe += path + FieldEnd + source.ReadFile(path) + FieldEnd;
    return recipe + settings;
}

std::string ToText(Engine::Vector4 value)
{
    return fmt::format("{} {} {} {}", value.x, value.y, value.z, value.w);
}

// A clip of the model as a clip asset is stored.
std::string ClipAsset(const Engine::ClipData& clip, bool loops)
{
    Markup stored{.tag = "AnimationClip"};
    stored.Set("clipName", clip.name);
    stored.Set("length", fmt::to_string(clip.length));
    stored.Set("loop", loops ? "true" : "false");
    for (const Engine::AnimationTrack& track : clip.tracks) {
        Markup& storedTrack = stored.children.emplace_back(Markup{.tag = "tracks"});
        storedTrack.Set("path", track.path);
        storedTrack.Set("component", track.component);
        storedTrack.Set("field", track.field);
        for (const Engine::AnimationKey& key : track.keys) {
            Markup& storedKey = storedTrack.children.emplace_back(Markup{.tag = "keys"});
            storedKey.Set("time", fmt::to_string(key.time));
            storedKey.Set("value", ToText(key.value));
        }
    }
    return stored.ToXml();
}

// One run of Blender, shared by the model and its clips, which the packer makes side by side with other models'.
class ModelRun {
public:
    ModelRun(std::filesystem::path script, std::string settings, std::string name, Engine::SourcePlace place)
        : script(std::move(script)), settings(std::move(settings)), name(std::move(name)), place(std::move(place))
    {}

    const std::string& Model()
    {
        std::call_once(once, [this] {
            try {
                bytes = Blender::MakeModel(script, settings);
            } catch (const std::runtime_error& error) {
                failure =
                    std::make_exception_ptr(ContentError(Engine::SourcePlace::OfFile(script.string()), error.what()));
            }
        });
        if (failure)
            std::rethrow_exception(failure);
        return bytes;
    }

    std::string Clip(const std::string& clipName, bool loops)
    {
        std::vector<Engine::ClipData> clips;
        try {
            clips = Engine::Gltf::ReadClips(Model(), name);
        } catch (const ContentError& error) {
            throw ContentError(place, error.what());
        }
        const auto clip = std::ranges::find(clips, clipName, &Engine::ClipData::name);
        if (clip == clips.end())
            throw ContentError(place, fmt::format("the model that the script made has no clip \"{}\"", clipName));
        return ClipAsset(*clip, loops);
    }

private:
    const std::filesystem::path script;
    const std::string settings;
    const std::string name;
    const Engine::SourcePlace place;
    std::once_flag once;
    std::string bytes;
    std::exception_ptr failure;
};

std::vector<std::string> ListOf(const Markup& declaration, const char* attribute)
{
    std::vector<std::string> names;
    for (const std::string& name :
         Engine::Strings::Split(declaration.Get(attribute), ',', Engine::Strings::SplitMode::SkipEmpty))
        names.push_back(Engine::Strings::Trim(name));
    return names;
}

// <model name="MDL_OVRA_0001" script="character.py" character="OVRA_0001" clips="idle, attack, look" loop="idle"/>
// packs what the script makes, and each clip named there as a clip asset "MDL_OVRA_0001_idle" beside it. Blender
// runs while the packer writes, for all models at once, and only for those whose recipe it has not made before.
void AddModel(Packer::Source& source)
{
    const Markup& declaration = source.Declaration();
    declaration.AllowOnly({"name", "script", "character", "sword", "part", "clips", "loop"});
    const std::string& name = declaration.Require("name");
    const std::string& script = declaration.Require("script");
    const std::string settings = SettingsOf(source);
    std::string recipe;
    try {
        recipe = RecipeOf(source, script, settings);
    } catch (const std::runtime_error& error) {
        throw ContentError(declaration.place, error.what());
    }

    const std::vector<std::string> clips = ListOf(declaration, "clips");
    const std::vector<std::string> looping = ListOf(declaration, "loop");
    for (const std::string& loop : looping) {
        if (std::ranges::find(clips, loop) == clips.end())
            throw ContentError(declaration.place, fmt::format("the clip \"{}\" to loop is not one of `clips`", loop));
    }

    const auto run = std::make_shared<ModelRun>(source.Folder() / script, settings, name, declaration.place);
    source.AddFile({name, recipe, [run] { return run->Model(); }, std::string(Engine::AssetKinds::Model)},
                   source.DefaultDestination());
    for (const std::string& clip : clips) {
        const bool loops = std::ranges::find(looping, clip) != looping.end();
        source.AddFile({name + "_" + clip, fmt::format("{}{}clip {} {}", recipe, FieldEnd, clip, loops),
                        [run, clip, loops] { return run->Clip(clip, loops); }, "AnimationClip"},
                       source.DefaultDestination());
    }
}

} // namespace

PACKER_SOURCE("model", AddModel);

} // namespace Models
