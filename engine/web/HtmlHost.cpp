/*
 * Answers litehtml's callbacks by turning its fonts, boxes and colours into calls on the painter,
 * and its resource addresses into lookups. Layout goes through `Resolve`, which makes an address
 * absolute, and then `Know`, which returns the resource or adds it to the wanted ones. Painting
 * takes its pictures from `resources` instead, so `SetPainter` has to come before any drawing
 * callback. Fonts made during layout stay in `fonts`, and their handles serve both measuring and
 * drawing.
 */
#include "engine/web/HtmlHost.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Url.h"

#include <cmath>

namespace Engine {

namespace {

constexpr int DefaultFontSize = 22;
constexpr int DotsPerInch = 96;
constexpr int PointsPerInch = 72;
constexpr int BoldWeight = 600;
// A tiny picture that repeats would take a quad for every few pixels; it is stretched to this size instead.
constexpr float SmallestTile = 8;

// Japanese has no blanks: a line may break before any wide character, except these.
constexpr char32_t FirstWideCharacter = 0x2e80;
constexpr std::u32string_view NeverStartLine = U"、。，．・：；？！ー）」』】〉》";

Rect ToRect(const litehtml::position& box)
{
    return Rect::FromCorners(Vector2(box.x, box.y), Vector2(box.right(), box.bottom()));
}

Color32 ToColor(const litehtml::web_color& color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    // The wider of the two decides, so a break may fall on either side of a wide character:
    // between "a" and "漢" as well as between "漢" and "a", but not between "a" and "b". The
    // exceptions concern only `after`: "字。" stays whole.
    return std::max(before, after) >= FirstWideCharacter && NeverStartLine.find(after) == NeverStartLine.npos;
}

bool IsHtmlSpace(char32_t character)
{
    return std::u32string_view(U" \t\n\r\f").find(character) != std::u32string_view::npos;
}

} // namespace

litehtml::uint_ptr HtmlHost::create_font(const char*, int size, int weight, litehtml::font_style italic,
                                         unsigned decoration, litehtml::font_metrics* metrics)
{
    const PageFont font{
        .size = Clamp(size, 1, Font::MaxPixelSize),
        .style = (weight >= BoldWeight ? FontStyle::Bold : FontStyle::Normal) |
                 (italic == litehtml::fontStyleItalic ? FontStyle::Italic : FontStyle::Normal),
        .isUnderlined = (decoration & litehtml::font_decoration_underline) != 0,
        .isStruck = (decoration & litehtml::font_decoration_linethrough) != 0,
    };
    metrics->height = font.Height();
    metrics->ascent = font.Ascent();
    // Derived from the other two, so that ascent and descent add up to exactly the height.
    metrics->descent = font.Height() - font.Ascent();
    metrics->x_height = font.size / 2;
    fonts.push_back(font);
    // Taken after the push, so the first font gets 1 and 0 is never a handle. `FontOf` undoes the
    // offset. Fonts must not be removed or reordered, since that would make the handles already
    // given out name other fonts.
    return fonts.size();
}

int HtmlHost::text_width(const char* text, litehtml::uint_ptr font)
{
    return measure.WidthOf(text, FontOf(font));
}

int HtmlHost::pt_to_px(int points) const
{
    // Multiplies before dividing, as 96 / 72 in whole numbers would be 1. 12 points give 16
    // pixels; 10 give 13, the fraction being dropped.
    return points * DotsPerInch / PointsPerInch;
}

int HtmlHost::get_default_font_size() const
{
    return DefaultFontSize;
}

void HtmlHost::transform_text(std::string& text, litehtml::text_transform transform)
{
    if (transform == litehtml::text_transform_uppercase)
        text = Strings::ToUpper(text);
    else if (transform == litehtml::text_transform_lowercase)
        text = Strings::ToLower(text);
    else if (transform == litehtml::text_transform_capitalize)
        text.replace(0, 1, Strings::ToUpper(text.substr(0, 1)));
}

// Gathers characters into `word` and hands it over at each space or permitted break. "ab 漢字。"
// comes out as "ab", a space, "漢" and "字。".
void HtmlHost::split_text(const char* text, const std::function<void(const char*)>& onWord,
                          const std::function<void(const char*)>& onSpace)
{
    std::u32string word;
    const auto endWord = [&] {
        // The exchange empties `word` for the next one, and the temporary string lives until
        // `onWord` returns.
        if (!word.empty())
            onWord(Strings::ToUtf8(std::exchange(word, {})).c_str());
    };
    for (const char32_t character : Strings::ToUtf32(text)) {
        if (IsHtmlSpace(character)) {
            // The word before the space goes first, so that the pieces arrive in the order of the
            // text.
            endWord();
            onSpace(Strings::ToUtf8(character).c_str());
            continue;
        }
        if (!word.empty() && CanBreakBetween(word.back(), character))
            endWord();
        word += character;
    }
    // The last word has no space after it to end it.
    endWord();
}

void HtmlHost::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                         const litehtml::position& box)
{
    painter->Text(ToRect(box).Min(), text, FontOf(font), ToColor(color));
}

void HtmlHost::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker)
{
    const Rect box = ToRect(marker.pos);
    if (marker.image.empty()) {
        const bool isSquare = marker.marker_type == litehtml::list_style_type_square;
        painter->Fill(box, ToColor(marker.color), isSquare ? 0 : box.width);
    } else if (const Asset<Texture> picture = resources->Picture(Resolve(marker.image.c_str(), marker.baseurl))) {
        painter->Picture(box, *picture);
    }
}

void HtmlHost::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background)
{
    // The root's background covers all that is being painted, even where its own box is smaller.
    const Rect area = background.is_root ? painter->Clip() : ToRect(background.clip_box);
    painter->Fill(area, ToColor(background.color), static_cast<float>(background.border_radius.top_left_x));
    if (background.image.empty())
        return;
    if (const Asset<Texture> picture =
            resources->Picture(Resolve(background.image.c_str(), background.baseurl.c_str()))) {
        // `TilePicture` reads the area to cover from the clip, so this comes first; it also cuts
        // off tiles that reach past the edge.
        painter->PushClip(area);
        TilePicture(*picture, background);
        painter->PopClip();
    }
}

void HtmlHost::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box, bool)
{
    const auto drawSide = [this](const litehtml::border& side, const litehtml::position& strip) {
        if (side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden)
            painter->Fill(ToRect(strip), ToColor(side.color));
    };
    drawSide(borders.left, {box.x, box.y, borders.left.width, box.height});
    drawSide(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    // Top and bottom go over the full width after the sides, so the corners take their colours.
    drawSide(borders.top, {box.x, box.y, box.width, borders.top.width});
    drawSide(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
}

void HtmlHost::set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool)
{
    painter->PushClip(ToRect(box));
}

void HtmlHost::del_clip()
{
    painter->PopClip();
}

void HtmlHost::load_image(const char* source, const char* base, bool)
{
    // The result is of no use here: the call is made to note the picture as wanted.
    Know(Resolve(source, base), true);
}

void HtmlHost::get_image_size(const char* source, const char* base, litehtml::size& size)
{
    const WebResources::Known* picture = Know(Resolve(source, base), true);
    // A picture not known yet measures 0 by 0.
    size.width = picture ? picture->width : 0;
    size.height = picture ? picture->height : 0;
}

void HtmlHost::import_css(std::string& text, const std::string& source, std::string& base)
{
    // What the sheet itself names is relative to the sheet.
    base = Resolve(source.c_str(), base.c_str());
    // Counts every import, known or not: the 64th is still looked up, the 65th gets empty text and
    // is not noted as wanted.
    const WebResources::Known* sheet = ++importCount <= MaxImports ? Know(base, false) : nullptr;
    text = sheet ? sheet->text : "";
}

void HtmlHost::set_base_url(const char* url)
{
    // Resolved against the page's address, not an earlier base, and falls back to it if that
    // fails. Null changes nothing.
    if (url)
        baseUrl = Url::Resolve(pageUrl, url).value_or(pageUrl);
}

void HtmlHost::on_anchor_click(const char* url, const litehtml::element::ptr&)
{
    // A place on the page keeps its bare "#name"; anything else is made absolute against
    // `baseUrl`. A second click before `TakeClickedLink` replaces the first.
    clickedLink = url[0] == '#' ? url : Resolve(url, nullptr);
}

void HtmlHost::get_client_rect(litehtml::position& client) const
{
    client = {0, 0, ToInt(viewSize.x), ToInt(viewSize.y)};
}

void HtmlHost::get_media_features(litehtml::media_features& media) const
{
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = ToInt(viewSize.x);
    media.height = media.device_height = ToInt(viewSize.y);
    media.color = 8;
    media.resolution = DotsPerInch;
}

void HtmlHost::get_language(std::string& language, std::string& culture) const
{
    language = "ja";
    culture = "JP";
}

std::string HtmlHost::Resolve(const char* source, const char* base) const
{
    // An empty reference would otherwise resolve to the base itself, and the page would be wanted
    // as its own picture.
    if (!source || !*source)
        return "";
    return Url::Resolve(base && *base ? base : baseUrl, source).value_or("");
}

const WebResources::Known* HtmlHost::Know(const std::string& url, bool isPicture)
{
    if (const auto found = known.find(url); found != known.end())
        return &found->second;
    // An empty address, from a missing or unresolvable reference, is never wanted. One asked for
    // twice keeps the kind it was first noted with.
    if (!url.empty())
        wanted.try_emplace(url, isPicture);
    return nullptr;
}

void HtmlHost::TilePicture(const Texture& picture, const litehtml::background_paint& background)
{
    const bool repeatsBoth = background.repeat == litehtml::background_repeat_repeat;
    const glm::bvec2 repeats(repeatsBoth || background.repeat == litehtml::background_repeat_repeat_x,
                             repeatsBoth || background.repeat == litehtml::background_repeat_repeat_y);
    const Rect area = painter->Clip();
    Vector2 tile(background.image_size.width, background.image_size.height);
    // Without a size there is nothing to draw, and the check has to precede the stretching below,
    // which would give an empty tile a size.
    if (area.IsEmpty() || tile.x <= 0 || tile.y <= 0)
        return;

    Vector2 first(background.position_x, background.position_y);
    glm::ivec2 count{1, 1};
    for (const int axis : {0, 1}) {
        if (!repeats[axis])
            continue;
        tile[axis] = std::max(tile[axis], SmallestTile);
        // Moves the start by whole tiles to the last one at or before the area's edge, keeping the
        // pattern in step. With an area from 100, a position of 25 and tiles of 30, floor(75 / 30)
        // = 2 gives 85. A position past the edge moves back likewise, as floor rounds down.
        first[axis] += std::floor((area.Min() - first)[axis] / tile[axis]) * tile[axis];
        // The extra tile makes up for the part of the first that lies before the area. For a width
        // of 100 in that example, 4 tiles from 85 would end at 205, but from 75 at 195, short of
        // 200.
        count[axis] = CeilToInt(area.Size()[axis] / tile[axis]) + 1;
    }
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vector2 corner = first + Vector2(column, row) * tile;
            painter->Picture(Rect::FromCorners(corner, corner + tile), picture);
        }
    }
}

} // namespace Engine
