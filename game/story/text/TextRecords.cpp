/*
 * Asks the font for the glyphs of story characters and adds up their advances for the width of a
 * ruby.
 */
#include "game/story/text/TextRecords.h"

#include "game/core/util/Util.h"

namespace VQX::Adv {

bool CharInfo::IsShake() const
{
    return Util::TstFlag(statusBit, ECharStatus::Shake);
}

void CharInfo::UpdateCharacterInfos(Font& font)
{
    const std::optional<Glyph> glyph = font.GetGlyph(c, style.size, style.fontStyle);
    bGetCharInfo = glyph.has_value();
    charInfo = glyph.value_or(Glyph{});
}

// Holds only after `UpdateCharacterInfos`; a character without a glyph adds 0.
float RubyInfo::GetWidth() const
{
    float width = 0;
    for (const CharInfo& character : charInfos)
        width += character.charInfo.advance;
    return width;
}

void RubyInfo::UpdateCharacterInfos(Font& font)
{
    for (CharInfo& character : charInfos)
        character.UpdateCharacterInfos(font);
}

} // namespace VQX::Adv
