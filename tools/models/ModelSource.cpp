// The packer's <model> declaration: a model made by a Blender script, and its clips; see docs/components/models.md.

#include "engine/assets/AssetKinds.h"
#include "engine/assets/models/GltfReader.h"
#include "engine/base/Strings.h"
#include "tools/models/Blender.h"
#include "tools/packer/Source.h"
#include "tools/pictures/Table.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace Models {
namespace {

using Engine::ContentError;
using Engine::Markup;

// Raise this when the same sources make another model, so that cached models are made again.
constexpr std::string_view MakerVersion = "1";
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
    if (declaration.Has("sword"))
        settings["sword"] = declaration.Get("sword");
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

// A clip of the model as the declaration of a clip asset.
Markup ClipDeclaration(const Engine::ClipData& clip, const std::string& name, bool loops,
                       const Engine::SourcePlace& place)
{
    Markup stored{.tag = "AnimationClip", .place = place};
    stored.Set("name", name);
    stored.Set("clipName", clip.name);
    stored.Set("length", fmt::to_string(clip.length));
    stored.Set("loop", loops ? "true" : "false");
    for (const Engine::AnimationTrack& track : clip.tracks) {
        Markup& storedTrack = stored.children.emplace_back(Markup{.tag = "tracks", .place = place});
        storedTrack.Set("path", track.path);
        storedTrack.Set("component", track.component);
        storedTrack.Set("field", track.field);
        for (const Engine::AnimationKey& key : track.keys) {
            Markup& storedKey = storedTrack.children.emplace_back(Markup{.tag = "keys", .place = place});
            storedKey.Set("time", fmt::to_string(key.time));
            storedKey.Set("value", ToText(key.value));
        }
    }
    return stored;
}

void AddClips(Packer::Source& source, const std::string& name, const std::string& model)
{
    const Markup& declaration = source.Declaration();
    std::vector<std::string> looping;
    for (const std::string& clip :
         Engine::Strings::Split(declaration.Get("loop"), ',', Engine::Strings::SplitMode::SkipEmpty))
        looping.push_back(Engine::Strings::Trim(clip));
    std::vector<Engine::ClipData> clips;
    try {
        clips = Engine::Gltf::ReadClips(model, name);
    } catch (const std::exception& error) {
        throw ContentError(declaration.place, error.what());
    }
    for (const std::string& loop : looping) {
        if (std::ranges::find(clips, loop, &Engine::ClipData::name) == clips.end())
            throw ContentError(declaration.place, fmt::format("the model has no clip \"{}\" to loop", loop));
    }
    for (const Engine::ClipData& clip : clips) {
        const bool loops = std::ranges::find(looping, clip.name) != looping.end();
        source.AddDeclaration(ClipDeclaration(clip, name + "_" + clip.name, loops, declaration.place),
                              source.DefaultDestination());
    }
}

// <model name="MDL_OVRA_0001" script="character.py" character="OVRA_0001" loop="idle, look"/> makes the model with
// the script and packs it with one clip asset for each of its animations, named after the model and the animation.
void AddModel(Packer::Source& source)
{
    const Markup& declaration = source.Declaration();
    declaration.AllowOnly({"name", "script", "character", "sword", "loop"});
    const std::string& name = declaration.Require("name");
    const std::string& script = declaration.Require("script");
    const std::string settings = SettingsOf(source);
    std::string recipe;
    try {
        recipe = RecipeOf(source, script, settings);
    } catch (const std::runtime_error& error) {
        throw ContentError(declaration.place, error.what());
    }

    const std::filesystem::path scriptFile = source.Folder() / script;
    const std::string model = source.Cached(recipe, [scriptFile, settings] {
        try {
            return Blender::MakeModel(scriptFile, settings);
        } catch (const std::runtime_error& error) {
            throw ContentError(Engine::SourcePlace::OfFile(scriptFile.string()), error.what());
        }
    });
    source.AddAsset(name, Engine::AssetKinds::Model, model, source.DefaultDestination());
    AddClips(source, name, model);
}

} // namespace

PACKER_SOURCE("model", AddModel);

} // namespace Models
