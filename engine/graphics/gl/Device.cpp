#include "engine/graphics/gl/Device.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace Engine::Gl {
namespace {

using ClipVertex = DrawList::ClipVertex;

// The stencil's low bits are the materials'; each open mask has one of the high bits.
constexpr unsigned MaterialStencilBits = 0x0f;
constexpr unsigned FirstMaskBit = 0x10;
constexpr unsigned AllStencilBits = 0xff;

// In the order of StencilCompare and StencilOperation.
constexpr std::array<GLenum, 9> StencilFunctions = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                                    GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr std::array<GLenum, 3> StencilOperations = {GL_KEEP, GL_ZERO, GL_REPLACE};

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(ClipVertex),
                          reinterpret_cast<const void*>(offset));
}

void SetScissor(const PixelRect& area)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

StencilRule StencilRuleOf(const DrawState& state)
{
    return state.material ? state.material->Stencil() : StencilRule{};
}

bool UsesStencil(const DrawList::Batch& batch)
{
    const DrawState& state = batch.state;
    return state.maskDepth > 0 || state.maskRole != MaskRole::Content || StencilRuleOf(state).IsInEffect();
}

bool WritesStencil(const DrawState& state)
{
    return state.maskRole == MaskRole::Open || StencilRuleOf(state).operation != StencilOperation::Keep;
}

void SetStencilTest(GLenum function, unsigned reference, unsigned readBits, GLenum operation, unsigned writeBits)
{
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(function, static_cast<GLint>(reference), readBits);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glStencilMask(writeBits);
}

void SetStencil(const DrawState& state)
{
    const unsigned ownBit = FirstMaskBit << state.maskDepth;
    const unsigned outerBits = ownBit - FirstMaskBit;
    const StencilRule rule = StencilRuleOf(state);
    if (state.maskRole == MaskRole::Open) {
        SetStencilTest(GL_EQUAL, outerBits | ownBit, outerBits, GL_REPLACE, ownBit);
    } else if (state.maskRole == MaskRole::Close) {
        SetStencilTest(GL_ALWAYS, 0, 0, GL_ZERO, ownBit);
    } else if (state.maskDepth > 0) {
        SetStencilTest(GL_EQUAL, outerBits, outerBits, GL_KEEP, 0);
    } else if (rule.IsInEffect()) {
        SetStencilTest(StencilFunctions[static_cast<int>(rule.compare)], rule.reference, MaterialStencilBits,
                       StencilOperations[static_cast<int>(rule.operation)], MaterialStencilBits);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

bool IsOpaque(const DrawList::Batch& batch)
{
    const DrawState& state = batch.state;
    return batch.hasOpaqueColors && !state.material && (!state.texture || state.texture->DeviceSurface().IsOpaque());
}

void SetBlending(const DrawList::Batch& batch)
{
    if (IsOpaque(batch)) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (batch.state.material ? batch.state.material->Blend() : BlendMode::Alpha) {
    case BlendMode::Alpha:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Add:
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Multiply:
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Screen:
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
        break;
    }
}

void SetColorWriting(bool isOn)
{
    glColorMask(isOn, isOn, isOn, isOn);
}

} // namespace

Device& Device::Get()
{
    static auto* const device = new Device;
    return *device;
}

Device::Device() : white(Bitmap(1, 1, Color32::White()))
{
    // Nothing else draws, so these two stay bound for good.
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    GLuint vertexBuffer = 0;
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);

    DescribeAttribute(0, 4, GL_FLOAT, offsetof(ClipVertex, position));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(ClipVertex, color));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(ClipVertex, uv));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(ClipVertex, uv2));
    glDisable(GL_DITHER);
}

void Device::Clear(Surface& target, const PixelRect& area, const Color& color)
{
    target.BindForDrawing(false);
    SetScissor(area);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Submit(Surface& target, const DrawList& list)
{
    if (list.Batches().empty())
        return;

    const bool usesStencil = std::ranges::any_of(list.Batches(), UsesStencil);
    target.BindForDrawing(usesStencil);
    if (usesStencil) {
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(AllStencilBits);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const PixelRect& viewport = list.Viewport();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches())
        Draw(target, batch, viewport);
    SetColorWriting(true);
}

void Device::Present(Surface& picture, const PixelRect& area)
{
    picture.BindForDrawing(false);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const bool isScaled = area.width != picture.Width() || area.height != picture.Height();
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), area.x, area.y, area.x + area.width,
                      area.y + area.height, GL_COLOR_BUFFER_BIT, isScaled ? GL_LINEAR : GL_NEAREST);
}

void Device::Finish()
{
    glFinish();
}

bool Device::Compiles(const Shader& shader)
{
    try {
        ProgramFor(shader, false);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void Device::Draw(Surface& target, const DrawList::Batch& batch, const PixelRect& viewport)
{
    const DrawState& state = batch.state;
    const Shader& shader = state.material ? state.material->GetShader() : Shader::Default();
    if (shader.readsBackdrop)
        CopyBackdrop(target);

    const Program& program = ProgramFor(shader, WritesStencil(state));
    program.Use();
    SetUniforms(program, state);
    SetScissor(state.clip.value_or(viewport));
    SetStencil(state);
    SetBlending(batch);
    SetColorWriting(state.maskRole == MaskRole::Content);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

const Program& Device::ProgramFor(const Shader& shader, bool cutsOutShape)
{
    return programs.try_emplace({&shader, cutsOutShape}, shader, cutsOutShape).first->second;
}

void Device::SetUniforms(const Program& program, const DrawState& state)
{
    const Material* material = state.material;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.type == Program::Type::Float) {
            glUniform1f(uniform.location, material ? material->GetFloat(uniform.name) : 0);
        } else if (uniform.type == Program::Type::Color) {
            const Color color = material ? material->GetColor(uniform.name) : Color::White();
            glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
        } else if (uniform.name == "_Backdrop" && backdrop) {
            backdrop->BindForSampling(uniform.unit, std::nullopt, false);
        } else if (uniform.name == Material::MainTextureProperty && state.texture) {
            BindTexture(uniform.unit, state.texture, state.mipLevel, state.repeats);
        } else {
            const Texture* texture = material ? material->GetTexture(uniform.name).Get() : nullptr;
            BindTexture(uniform.unit, texture, std::nullopt, false);
        }
    }
}

void Device::BindTexture(int unit, const Texture* texture, std::optional<int> mipLevel, bool repeats)
{
    if (texture)
        texture->DeviceSurface().BindForSampling(unit, mipLevel, repeats);
    else
        white.BindForSampling(unit, 0, false);
}

void Device::CopyBackdrop(const Surface& target)
{
    if (!backdrop || backdrop->Width() != target.Width() || backdrop->Height() != target.Height())
        backdrop = std::make_unique<Surface>(target.Width(), target.Height(), Surface::Format::Color);
    backdrop->CopyFramebuffer();
}

} // namespace Engine::Gl
