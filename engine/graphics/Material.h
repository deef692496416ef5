#pragma once

#include "engine/base/EnumNames.h"
#include "engine/graphics/Texture.h"

namespace Engine {

class Fields;
struct Shader;

// Replace writes the shader's result as it is, over whatever was there: for passes that fill a whole texture. Plus adds
// the colour and the coverage of premultiplied pixels alike, for light laid over a picture that may be transparent.
enum class BlendMode { Alpha, Add, Multiply, Screen, Replace, Plus };
EnumNames NamesOf(BlendMode);

// The values of the properties "_StencilComp" and "_StencilOp".
enum class StencilCompare { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOperation { Keep, Zero, Replace };

// What a material does with the marks (0 to 15) in the stencil. Inside a Mask it does not apply.
struct StencilRule {
    unsigned reference = 0;
    StencilCompare compare = StencilCompare::Disabled;
    StencilOperation operation = StencilOperation::Keep;

    bool IsInEffect() const { return compare != StencilCompare::Disabled || operation != StencilOperation::Keep; }
};

// A shader with values for its properties. Everything that holds a material sees a change to it: see Copy.
class PictureSignature;

class Material : public Resource {
public:
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    // An unknown shader is a fault, and draws as the default one.
    explicit Material(std::string shaderName = "default", BlendMode blend = BlendMode::Alpha);

    static Asset<Material> Create(std::string shaderName = "default", BlendMode blend = BlendMode::Alpha);
    // Of the same name.
    Asset<Material> Copy() const;

    void ListFields(Fields& fields);
    void AfterRead();

    const Shader& GetShader() const { return *shader; }
    void SetShader(std::string_view name);
    BlendMode Blend() const { return blend; }
    StencilRule Stencil() const;
    void SetStencil(const StencilRule& rule);

    // Whether the shader has it. Every shader has "_Color", "_MainTex", "_Stencil", "_StencilComp" and "_StencilOp".
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    // White until it is set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Asset<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Asset<Texture> value);
    // Every texture that it has been given, in the order of their properties' first setting.
    std::vector<Asset<Texture>> Textures() const;
    // Four numbers, as a colour is to the shader, which sees a vector rather than a colour of the same name.
    // (0, 0, 0, 0) until it is set.
    bool HasVector(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);

    // Switches that a shader tests with `#ifdef`; each makes another program of it.
    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    // In the order they were enabled.
    const std::vector<std::string>& Keywords() const { return keywords; }

    // Adds all that the material's drawing depends on, its textures' pixels among it.
    void AddTo(PictureSignature& signature) const;

    template <class T>
    struct Property {
        std::string name;
        T value{};

        void ListFields(Fields& fields);
    };

private:
    std::string shaderName;
    const Shader* shader = nullptr;
    BlendMode blend;
    std::vector<Property<float>> floats;
    std::vector<Property<Color>> colors;
    std::vector<Property<Asset<Texture>>> textures;
    std::vector<Property<Vector4>> vectors;
    std::vector<std::string> keywords;
};

} // namespace Engine
