/*
 * Renders an SVG into PNG bytes in memory. librsvg draws the document on a cairo image sized by
 * the job, and cairo encodes it through AppendBytes. Failures leave through Fail as exceptions,
 * and Owned releases the C objects on that way too.
 */
#include "tools/packer/SvgRenderer.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace Packer {
namespace {

constexpr int MaxSide = 4096;

template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;

[[noreturn]] void Fail(const SvgJob& job, std::string_view reason)
{
    throw Engine::ContentError(job.place, fmt::format("picture \"{}\": {}", job.name, reason));
}

[[noreturn]] void Fail(const SvgJob& job, GError* reported)
{
    // Owned before the throw, so the message is copied and the error then freed. Null gets a
    // general message.
    const Owned<GError, g_error_free> error(reported);
    Fail(job, error ? error->message : "cannot be rendered");
}

int PixelsOf(float length, const SvgJob& job)
{
    const float pixels = std::ceil(length * job.scale);
    // Rounding up turns 10.2 at scale 2 into 21 pixels. The negated test also catches NaN, which
    // fails every comparison and must not reach the cast.
    if (!(pixels >= 1 && pixels <= MaxSide))
        Fail(job, fmt::format("each side must come to between 1 and {} pixels", MaxSide));
    return static_cast<int>(pixels);
}

cairo_status_t AppendBytes(void* png, const unsigned char* bytes, unsigned int count)
{
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string RenderSvg(std::string_view svg, const SvgJob& job)
{
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        Fail(job, error);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PixelsOf(job.width, job), PixelsOf(job.height, job)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The scale is applied here, so the viewport stays in unscaled units.
    cairo_scale(context.get(), job.scale, job.scale);
    const RsvgRectangle viewport{0, 0, job.width, job.height};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
        Fail(job, error);

    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        Fail(job, "cannot be encoded");
    return png;
}

} // namespace Packer
