/*
 * Holds a shader together with named values for its properties, one list per value type, searched
 * by name. Number, colour and vector getters take the value that was set, else the shader's
 * default, else a fixed fallback; setters replace an entry or append one. Integers and the stencil
 * rule have no storage of their own and travel through the float list. The shader is kept both as
 * a name, which the fields carry, and as a pointer, which drawing uses, so SetShader must run
 * whenever the name is read anew. AddTo walks the same lists to sum up what the material draws.
 */
#include "engine/graphics/Material.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fault.h"
#include "engine/base/Fields.h"
#include "engine/graphics/PictureSignature.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/gl/Surface.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view StencilReferenceProperty = "_Stencil";
constexpr std::string_view StencilCompareProperty = "_StencilComp";
constexpr std::string_view StencilOperationProperty = "_StencilOp";
constexpr std::array CommonProperties = {Material::ColorProperty, Material::MainTextureProperty,
                                         StencilReferenceProperty, StencilCompareProperty, StencilOperationProperty};

template <class T>
T Lookup(const std::vector<Material::Property<T>>& properties, std::string_view name, T fallback)
{
    const auto found = std::ranges::find(properties, name, &Material::Property<T>::name);
    return found == properties.end() ? fallback : found->value;
}

// Overwriting leaves an entry in its place, so the list keeps the order of first setting, on which
// Textures and AddTo rely, and holds a name at most once.
template <class T>
void Store(std::vector<Material::Property<T>>& properties, std::string_view name, T value)
{
    const auto found = std::ranges::find(properties, name, &Material::Property<T>::name);
    if (found == properties.end())
        properties.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}

// The enumerator of that number, or the first one if there is none.
template <class E>
E EnumeratorOf(int number, E last)
{
    // The range is checked before the cast, since the number may be any that a property holds: for
    // StencilCompare, whose last is 8, a 9 or a -1 gives Disabled.
    return number >= 0 && number <= static_cast<int>(last) ? static_cast<E>(number) : E{};
}

} // namespace

ENGINE_DATA_ASSET(Material, "Material");

EnumNames NamesOf(BlendMode)
{
    using enum BlendMode;
    static constexpr EnumName Names[] = {{Alpha, "alpha"},   {Add, "add"},         {Multiply, "multiply"},
                                         {Screen, "screen"}, {Replace, "replace"}, {Plus, "plus"}};
    return Names;
}

template <class T>
void Material::Property<T>::ListFields(Fields& fields)
{
    FIELDS(fields, name, value);
}

Material::Material(std::string shaderName, BlendMode blend) : blend(blend)
{
    SetShader(shaderName);
}

Asset<Material> Material::Create(std::string shaderName, BlendMode blend)
{
    return MakeAsset<Material>(std::move(shaderName), blend);
}

// Textures are shared with the copy, while the lists are its own, so setting a value on one leaves
// the other alone. A new member with state has to be copied here too.
Asset<Material> Material::Copy() const
{
    Asset<Material> copy = Create(shaderName, blend);
    copy->SetName(Name());
    copy->floats = floats;
    copy->colors = colors;
    copy->textures = textures;
    copy->vectors = vectors;
    copy->keywords = keywords;
    return copy;
}

void Material::ListFields(Fields& fields)
{
    fields("shader", shaderName);
    fields("blend", blend);
    fields("float", floats);
    fields("color", colors);
    fields("texture", textures);
    fields("vector", vectors);
    FIELDS(fields, keywords);
}

// Reading the fields changes only the name; until this runs, the pointer still shows the earlier
// shader.
void Material::AfterRead()
{
    SetShader(shaderName);
}

void Material::SetShader(std::string_view name)
{
    shader = Shader::Find(name);
    if (!shader) {
        ReportFault(fmt::format("There is no shader \"{}\"", name));
        shader = &Shader::Default();
    }
    // Takes the name of the shader found, so after a fault the material holds the default's name,
    // not the unknown one.
    shaderName = shader->name;
}

// With no values set and no shader defaults, all three read 0: reference 0, Disabled and Keep, a
// rule that is not in effect.
StencilRule Material::Stencil() const
{
    return {.reference = static_cast<unsigned>(GetInt(StencilReferenceProperty)),
            .compare = EnumeratorOf(GetInt(StencilCompareProperty), StencilCompare::Always),
            .operation = EnumeratorOf(GetInt(StencilOperationProperty), StencilOperation::Replace)};
}

void Material::SetStencil(const StencilRule& rule)
{
    SetInt(StencilReferenceProperty, static_cast<int>(rule.reference));
    SetInt(StencilCompareProperty, static_cast<int>(rule.compare));
    SetInt(StencilOperationProperty, static_cast<int>(rule.operation));
}

bool Material::HasProperty(std::string_view name) const
{
    // The device is asked last, only about a name that neither list has.
    return std::ranges::count(CommonProperties, name) > 0 || std::ranges::count(shader->unreadProperties, name) > 0 ||
           Gl::Device::Get().Reads(*shader, name);
}

float Material::GetFloat(std::string_view name) const
{
    const ShaderDefault* fallback = shader->DefaultOf(name);
    return Lookup(floats, name, fallback ? fallback->x : 0.0f);
}

void Material::SetFloat(std::string_view name, float value)
{
    Store(floats, name, value);
}

int Material::GetInt(std::string_view name) const
{
    return ToInt(GetFloat(name));
}

void Material::SetInt(std::string_view name, int value)
{
    // A float holds whole numbers exactly up to 16777216; 16777217 would come back as 16777216.
    SetFloat(name, static_cast<float>(value));
}

Color Material::GetColor(std::string_view name) const
{
    const ShaderDefault* fallback = shader->DefaultOf(name);
    return Lookup(colors, name, fallback ? Color{fallback->x, fallback->y, fallback->z, fallback->w} : Color::White());
}

void Material::SetColor(std::string_view name, Color value)
{
    Store(colors, name, value);
}

Asset<Texture> Material::GetTexture(std::string_view name) const
{
    return Lookup(textures, name, {});
}

void Material::SetTexture(std::string_view name, Asset<Texture> value)
{
    Store(textures, name, std::move(value));
}

std::vector<Asset<Texture>> Material::Textures() const
{
    std::vector<Asset<Texture>> given;
    for (const Property<Asset<Texture>>& texture : textures) {
        // A property set to a null texture keeps its entry, which is passed over here.
        if (texture.value)
            given.push_back(texture.value);
    }
    return given;
}

// Tells only of vectors that were set: for one that has just a shader default this is false,
// though GetVector returns that default.
bool Material::HasVector(std::string_view name) const
{
    return std::ranges::count(vectors, name, &Property<Vector4>::name) > 0;
}

Vector4 Material::GetVector(std::string_view name) const
{
    const ShaderDefault* fallback = shader->DefaultOf(name);
    return Lookup(vectors, name, fallback ? Vector4(fallback->x, fallback->y, fallback->z, fallback->w) : Vector4(0));
}

void Material::SetVector(std::string_view name, Vector4 value)
{
    Store(vectors, name, value);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const
{
    return std::ranges::count(keywords, keyword) > 0;
}

void Material::EnableKeyword(std::string_view keyword)
{
    // Keeps each keyword once, so a single DisableKeyword is enough however often it was enabled.
    if (!IsKeywordEnabled(keyword))
        keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword)
{
    std::erase(keywords, keyword);
}

// Values go in by the order of first setting, so two materials with equal values set in different
// orders add different sequences.
void Material::AddTo(PictureSignature& signature) const
{
    signature.Add(shader);
    signature.Add(blend);
    for (const auto& [name, value] : floats) {
        signature.Add(name);
        signature.Add(value);
    }
    for (const auto& [name, value] : colors) {
        signature.Add(name);
        signature.Add(value);
    }
    for (const auto& [name, value] : vectors) {
        signature.Add(name);
        signature.Add(value);
    }
    for (const auto& [name, texture] : textures) {
        signature.Add(name);
        // The stamp stands for the texture's pixels, so a change to them shows even while the
        // material holds the same texture. A null texture adds 0.
        signature.Add(texture ? texture->DeviceSurface().ChangeStamp() : 0);
    }
    for (const std::string& keyword : keywords)
        signature.Add(std::string_view(keyword));
}

} // namespace Engine
