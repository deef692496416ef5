/*
 * Checks the level pass against the device itself, on textures filled with repeatable noise. One
 * test builds reductions with the pass and with glGenerateMipmap from the same pixels and compares
 * them level by level. The other draws a texture into a framebuffer under awkward device state,
 * then checks that state and the picture. Both read results back through the fixture's single
 * framebuffer, so a read changes the current binding.
 */
#include "engine/graphics/gl/LevelPass.h"
#include "engine/graphics/gl/Context.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace Engine::Gl {
namespace {

using Pixels = std::vector<std::uint8_t>;

struct Size {
    int width;
    int height;
};

// Owns the textures and the framebuffer that a test makes, and deletes them even when an ASSERT
// leaves the test early.
class LevelPassTest : public testing::Test {
protected:
    LevelPassTest() { RequireContext(); }

    ~LevelPassTest() override
    {
        // OpenGL ignores the name 0 here, so a test that never bound the framebuffer needs no
        // check.
        glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        glDeleteFramebuffers(1, &framebuffer);
    }

    // Noise, with every third picture's alpha all or nothing, as cut-out pictures have.
    Pixels Noise(Size size)
    {
        Pixels pixels(static_cast<std::size_t>(size.width * size.height * 4));
        for (std::uint8_t& channel : pixels)
            channel = static_cast<std::uint8_t>(random());
        // The count rises before the test, so the third, sixth and ninth pictures are cut-outs; in
        // the list of sizes below, the third is 192x192.
        if (++pictures % 3 == 0) {
            for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
                pixels[alpha] = random() % 2 == 0 ? 0 : 255;
        }
        return pixels;
    }

    // Uploads level 0 only and leaves the texture bound, which the glGenerateMipmap call below
    // relies on. Rows of four-byte pixels always meet the default unpack alignment, so odd widths
    // need no padding.
    GLuint Texture(Size size, const Pixels& pixels)
    {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        textures.push_back(texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return texture;
    }

    void BindForDrawing(GLuint texture, int level)
    {
        if (framebuffer == 0)
            glGenFramebuffers(1, &framebuffer);
        // GL_FRAMEBUFFER sets both the drawing and the reading binding, so the same attachment
        // serves glReadPixels in Read.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    }

    Pixels Read(GLuint texture, int level, Size size)
    {
        BindForDrawing(texture, level);
        Pixels pixels(static_cast<std::size_t>(size.width * size.height * 4));
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The fixed seed gives the same noise in every run, so a mismatch can be reproduced.
    std::minstd_rand random{55};
    int pictures = 0;
    std::vector<GLuint> textures;
    GLuint framebuffer = 0;
};

// The reductions that the pictures of the game have always been drawn with are the device's own.
TEST_F(LevelPassTest, ReductionsAreTheDevicesOwnToTheBit)
{
    for (const Size size : {Size{64, 64},
                            {112, 112},
                            {192, 192},
                            {1, 1},
                            {2, 2},
                            {3, 5},
                            {7, 3},
                            {255, 3},
                            {17, 1},
                            {1, 9},
                            {100, 37},
                            {300, 301},
                            {720, 220},
                            {1280, 720}}) {
        const Pixels pixels = Noise(size);
        const GLuint theDevices = Texture(size, pixels);
        glGenerateMipmap(GL_TEXTURE_2D);
        const GLuint ours = Texture(size, pixels);
        LevelPass::MakeReductions(ours, size.width, size.height);

        Size reduced = size;
        // Each side halves, rounding down, and stops at 1: 7x3 gives 3x1, then 1x1. A 1x1 picture
        // has no further level, so the loop does not run for it.
        for (int level = 1; reduced.width > 1 || reduced.height > 1; ++level) {
            reduced = {std::max(reduced.width / 2, 1), std::max(reduced.height / 2, 1)};
            ASSERT_EQ(Read(ours, level, reduced), Read(theDevices, level, reduced))
                << size.width << "x" << size.height << ", level " << level;
        }
    }
}

// The pass runs while a draw is being set up, and the window's picture is drawn after all else.
TEST_F(LevelPassTest, DrawsTheLevelPixelForPixelAndPutsTheDeviceBackAsItWas)
{
    constexpr Size size = {37, 20};
    const Pixels pixels = Noise(size);
    const GLuint source = Texture(size, pixels);
    // The target starts as all zeros, so pixels the pass failed to draw would differ from the
    // noise.
    const GLuint target = Texture(size, Pixels(pixels.size()));
    BindForDrawing(target, 0);
    glViewport(0, 0, size.width, size.height);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // A scissor of one pixel would leave 739 of the 740 pixels undrawn if the pass kept to it.
    glScissor(0, 0, 1, 1);
    // Unit 3 is not the default, so a pass that merely went back to unit 0 would be caught.
    glActiveTexture(GL_TEXTURE3);

    LevelPass::DrawOver(source, LevelPass::Filter::Nearest);

    // The bindings are queried before Read, which binds the framebuffer itself and would hide a
    // change made by the pass.
    GLint drawFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
    GLint activeTexture = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    EXPECT_EQ(static_cast<GLuint>(drawFramebuffer), framebuffer);
    EXPECT_EQ(activeTexture, GL_TEXTURE3);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(Read(target, 0, size), pixels) << "drawn whole, over the scissor and without blending";
}

} // namespace
} // namespace Engine::Gl
