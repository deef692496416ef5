/*
 * Parses markup into flat lists of characters, lines and rubies, gives each character a place, and
 * builds quads from those that show. The lists refer to each other by index: a character to its
 * line, a ruby to its line and to the inclusive range of its base characters. Placing must come
 * before the mesh, because the vertices are made from the stored positions, while visibility and
 * offsets can change without a new placing. The y axis points up, so lower lines have smaller y.
 */
#include "game/story/text/AdventureTextGenerator.h"

#include "game/story/text/TextMarkup.h"

#include <algorithm>
#include <cmath>

namespace VQX::Adv {
namespace {

// Ruby that begins with this is emphasis: one dot above each character.
constexpr char16_t EmphasisDot = u'・';
constexpr float FullTurn = 6.2831855f;

// Gives the top left corner of the glyph's box. With the pen at 10, a baseline of 100, minX 1,
// minY -4 and height 20, that is (11, 116).
Vector3 GlyphCorner(const Glyph& glyph, float penX, float baseline)
{
    return {penX + glyph.minX, baseline + glyph.minY + glyph.height, 0};
}

} // namespace

void AdventureTextGenerator::Populate(std::string_view inText, const Settings& inSettings)
{
    _clearAll();
    if (inSettings.font)
        Populate_Add(inText, inSettings);
}

void AdventureTextGenerator::Populate_Add(std::string_view inText, const Settings& inSettings)
{
    // Taken before parsing, these counts mark where the new part begins. Place and _addVertices
    // start from them, so the earlier characters keep their positions and vertices.
    const int firstChar = CharInfoNum();
    const int firstRuby = RubyInfoNum();
    for (const TextRun& run : ParseTextMarkup(inText, inSettings.body))
        _addCharInfos(run, inSettings.ruby);
    Place(inSettings, firstChar, firstRuby);
    _addVertices(inSettings, firstChar, firstRuby);
}

void AdventureTextGenerator::RefreshTextInfos(const Settings& inSettings)
{
    Place(inSettings, 0, 0);
}

void AdventureTextGenerator::RefreshVertices(const Settings& inSettings)
{
    vertexs.clear();
    _addVertices(inSettings, 0, 0);
}

float AdventureTextGenerator::GetPreferredWidth() const
{
    float width = 0;
    for (const LineInfo& line : lineInfos)
        width = std::max(width, line.width);
    return width;
}

float AdventureTextGenerator::GetPreferredHeight() const
{
    return _getLineTotalHeight(static_cast<int>(lineInfos.size()) - 1);
}

void AdventureTextGenerator::SetVisibleAll(bool inbVisible)
{
    RevealUpTo(inbVisible ? CharInfoNum() - 1 : -1);
}

void AdventureTextGenerator::RevealUpTo(int lastIndex)
{
    for (int index = 0; index < CharInfoNum(); ++index)
        charInfos[index].bDraw = index <= lastIndex;

    for (RubyInfo& ruby : rubyInfos) {
        const float shownBase = Clamp(lastIndex - ruby.startLinkCharIndex + 1, 0, ruby.LinkCharInfoNum());
        // For a base of 4 characters from index 10 with 6 ruby characters, a lastIndex of 11 shows
        // 2 of the base, and 2 / 4 * 6 gives 3 of the ruby. shownBase is a float because an
        // integer division would give 0 until the base is complete.
        const int shown = ToInt(shownBase / ruby.LinkCharInfoNum() * ruby.CharInfoNum());
        for (int index = 0; index < ruby.CharInfoNum(); ++index)
            ruby.charInfos[index].bDraw = index < shown;
    }
}

void AdventureTextGenerator::SetCharOffsetPosition(int firstIndex, int lastIndex, Vector3 offset)
{
    // The second test cuts off a range that reaches past the text, as when a shorter text has
    // replaced the one a shake began on. A ruby moves as a whole, even if only part of its base is
    // in the range.
    for (int index = firstIndex; index <= lastIndex && index < CharInfoNum(); ++index) {
        charInfos[index].offsetPosition = offset;
        if (const std::optional<int> ruby = GetRubyIndexByLinkCharIndex(index)) {
            for (CharInfo& character : rubyInfos[*ruby].charInfos)
                character.offsetPosition = offset;
        }
    }
}

void AdventureTextGenerator::ClearCharOffsetPositionAll()
{
    SetCharOffsetPosition(0, CharInfoNum() - 1, {});
}

std::optional<int> AdventureTextGenerator::GetRubyIndexByLinkCharIndex(int inLinkIndex) const
{
    for (int index = 0; index < RubyInfoNum(); ++index) {
        if (rubyInfos[index].startLinkCharIndex <= inLinkIndex && inLinkIndex <= rubyInfos[index].endLinkCharIndex)
            return index;
    }
    return std::nullopt;
}

void AdventureTextGenerator::_clearAll()
{
    *this = {};
}

void AdventureTextGenerator::_addCharInfos(const TextRun& run, const TextStyle& rubyStyle)
{
    _addRequestTexturesInfo(run.text, run.style);
    if (lineInfos.empty())
        lineInfos.emplace_back();
    // The ruby must come before its base: AddRuby takes the current character count as the index
    // where the base will start.
    if (!run.rubyText.empty())
        AddRuby(run, rubyStyle);

    const float size = run.style.size;
    for (const char16_t unit : run.text) {
        const int lineIndex = static_cast<int>(lineInfos.size()) - 1;
        charInfos.push_back({.c = unit, .style = run.style, .statusBit = run.statusBit, .lineIndex = lineIndex});
        lineInfos.back().bodyHeight = std::max(lineInfos.back().bodyHeight, size);
        if (charInfos.back().IsLineFeed()) {
            lineInfos.back().endCharIndex = CharInfoNum() - 1;
            // The line feed belongs to the line it ends, and its size is the least height of the
            // next. A raw line feed in text of size 28 starts that line at 28; a <br> starts it at
            // 0, to grow with its characters.
            lineInfos.push_back({.startCharIndex = CharInfoNum(), .bodyHeight = size});
        }
    }
}

void AdventureTextGenerator::AddRuby(const TextRun& run, const TextStyle& rubyStyle)
{
    _addRequestTexturesInfo(run.rubyText, rubyStyle);

    RubyInfo& ruby = rubyInfos.emplace_back();
    ruby.startLinkCharIndex = CharInfoNum();
    ruby.endLinkCharIndex = CharInfoNum() + static_cast<int>(run.text.size()) - 1;
    ruby.lineIndex = static_cast<int>(lineInfos.size()) - 1;
    for (const char16_t unit : run.rubyText)
        ruby.charInfos.push_back({.c = unit, .style = rubyStyle, .lineIndex = ruby.lineIndex});

    if (lineInfos.back().RubyHeight() < rubyStyle.size)
        lineInfos.back().specifyRubyHeight = rubyStyle.size;
}

void AdventureTextGenerator::_addRequestTexturesInfo(std::u16string_view text, const TextStyle& style)
{
    for (RequestTexturesInfo& request : requestTexturesInfos) {
        // Colour does not matter to the font, so runs that differ only in colour share one
        // request.
        if (request.size == style.size && request.fontStyle == style.fontStyle) {
            request.text += text;
            return;
        }
    }
    requestTexturesInfos.push_back({std::u16string(text), style.size, style.fontStyle});
}

void AdventureTextGenerator::_requestCharactersInTexture(Font& font) const
{
    for (const RequestTexturesInfo& request : requestTexturesInfos)
        font.RequestCharacters(request.text, request.size, request.fontStyle);
}

void AdventureTextGenerator::Place(const Settings& settings, int firstChar, int firstRuby)
{
    // The next steps read charInfos[firstChar], so there must be at least one new character. No
    // ruby is missed by returning, since a ruby comes only with a base.
    if (!settings.font || firstChar >= CharInfoNum())
        return;
    _requestCharactersInTexture(*settings.font);
    _updateCharacterInfos(settings, firstChar);
    // Rubies go last, as PlaceRuby reads the positions and advances of the base characters.
    for (RubyInfo& ruby : std::span(rubyInfos).subspan(firstRuby))
        PlaceRuby(settings, ruby);
}

void AdventureTextGenerator::_updateCharacterInfos(const Settings& settings, int firstChar)
{
    // Must come before the pen is set, because the line heights that move it down include this
    // spacing.
    SpaceLines(settings, charInfos[firstChar].lineIndex);
    if (firstChar == 0) {
        // Placing everything adds up the widths from the start; without the reset each Relayout
        // would count them again.
        for (LineInfo& line : lineInfos)
            line.width = 0;
    }

    Vector2 pen{settings.rect.x, LineTop(settings, charInfos[firstChar].lineIndex)};
    for (CharInfo& character : std::span(charInfos).subspan(firstChar)) {
        character.UpdateCharacterInfos(*settings.font);
        LineInfo& line = lineInfos[character.lineIndex];
        if (character.IsLineFeed()) {
            pen = {settings.rect.x, pen.y - line.Height()};
        } else if (character.bGetCharInfo) {
            character.position = GlyphCorner(character.charInfo, pen.x, pen.y - line.TextHeight());
            // Spacing follows the last character too: two advances of 28 with a spacing of 2 make
            // a width of 60.
            const int advance = character.charInfo.advance + settings.bodySpacing;
            pen.x += advance;
            line.width += advance;
        }
    }
}

void AdventureTextGenerator::SpaceLines(const Settings& settings, int firstLine)
{
    for (LineInfo& line : std::span(lineInfos).subspan(firstLine)) {
        line.lineSpacingHeight = settings.bodyLineSpacing;
        if (settings.rubySpacingEverythingEnable)
            line.fixedRubyHeight = settings.ruby.size;
    }
}

void AdventureTextGenerator::PlaceRuby(const Settings& settings, RubyInfo& ruby) const
{
    ruby.UpdateCharacterInfos(*settings.font);

    const CharInfo& firstBase = charInfos[ruby.startLinkCharIndex];
    const bool isDots = ruby.charInfos.front().c == EmphasisDot;
    // Ordinary ruby is centred over its whole base: 42 wide over 56 leaves 14, so it starts 7
    // further right. Ruby wider than its base gives a negative value and hangs over evenly on both
    // sides. With dots, only the first is centred, over the first base character.
    const float spareWidth =
        isDots ? firstBase.charInfo.advance - ruby.charInfos.front().charInfo.advance
               : _getTextWidth(ruby.startLinkCharIndex, ruby.endLinkCharIndex, settings.bodySpacing) - ruby.GetWidth();
    const float baseline = LineTop(settings, ruby.lineIndex) - settings.ruby.size;

    float penX = firstBase.position.x + spareWidth / 2;
    for (int index = 0; index < ruby.CharInfoNum(); ++index) {
        CharInfo& character = ruby.charInfos[index];
        if (!character.bGetCharInfo)
            continue;
        character.position = GlyphCorner(character.charInfo, penX, baseline);

        const int baseIndex = ruby.startLinkCharIndex + index;
        // Dots step by the advances of the body, so that each stays over its own character.
        // Surplus dots go on over the characters that follow, and past the end of the text step by
        // their own advance.
        if (isDots && baseIndex < CharInfoNum())
            penX += charInfos[baseIndex].charInfo.advance + settings.bodySpacing;
        else
            penX += character.charInfo.advance;
    }
}

float AdventureTextGenerator::LineTop(const Settings& settings, int lineIndex) const
{
    return settings.rect.Max().y - _getLineTotalHeight(lineIndex - 1);
}

float AdventureTextGenerator::_getLineTotalHeight(int lastLine) const
{
    float height = 0;
    for (int index = 0; index <= lastLine; ++index)
        height += lineInfos[index].Height();
    return height;
}

float AdventureTextGenerator::_getTextWidth(int firstIndex, int lastIndex, int spacing) const
{
    float width = 0;
    for (int index = firstIndex; index <= lastIndex; ++index) {
        if (charInfos[index].bGetCharInfo)
            width += charInfos[index].charInfo.advance + spacing;
    }
    return width;
}

void AdventureTextGenerator::_addVertices(const Settings& settings, int firstChar, int firstRuby)
{
    const std::size_t bodyBegin = vertexs.size();
    _addCharVertexs(std::span(charInfos).subspan(firstChar));

    const std::size_t rubyBegin = vertexs.size();
    for (const RubyInfo& ruby : std::span(rubyInfos).subspan(firstRuby))
        _addCharVertexs(ruby.charInfos);
    const std::size_t rubyEnd = vertexs.size();

    // The bounds are indices from before any outline. A pass overwrites vertices in place and
    // appends copies, so the ruby's range still holds after the body's outline has made the list
    // longer.
    if (settings.bodyOutLine.enable)
        _effectShadows(bodyBegin, rubyBegin, settings.bodyOutLine);
    if (settings.rubyOutLine.enable)
        _effectShadows(rubyBegin, rubyEnd, settings.rubyOutLine);
}

void AdventureTextGenerator::_addCharVertexs(std::span<const CharInfo> characters)
{
    for (const CharInfo& character : characters) {
        if (!character.bDraw || !character.bGetCharInfo)
            continue;
        const Glyph& glyph = character.charInfo;
        const Vector2 topLeft = character.position + character.offsetPosition;
        const Rect box = Rect::FromCorners(topLeft - Vector2(0, glyph.height), topLeft + Vector2(glyph.width, 0));
        AddQuad(vertexs, box, glyph.uv, Color32::From(character.style.color));
    }
}

// Each pass copies the glyphs to the end of the mesh and leaves a shadow where they were, so they end up on top.
void AdventureTextGenerator::_effectShadows(std::size_t begin, std::size_t end, const TextOutline& outline)
{
    const Color32 color = Color32::From(outline.color);
    // With a quality of 4 the shadows go right, up, left and down, and 100 vertices become 500. A
    // quality of 0 makes no pass, so the division by it is not reached.
    for (int pass = 0; pass < outline.quality; ++pass) {
        const float angle = pass * FullTurn / outline.quality;
        const Vector3 shift{outline.distance * Vector2(std::cos(angle), std::sin(angle)), 0};
        const std::size_t copiesBegin = vertexs.size();
        for (std::size_t index = begin; index < end; ++index) {
            vertexs.push_back(vertexs[index]);
            // Taken only after push_back, which may move the vertices in memory.
            Vertex& shadow = vertexs[index];
            shadow.position += shift;
            shadow.color = {color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * shadow.color.a / 255)};
        }
        // The next pass shadows these unshifted copies; starting from the old range would shift
        // the shadows again.
        begin = copiesBegin;
        end = vertexs.size();
    }
}

} // namespace VQX::Adv
