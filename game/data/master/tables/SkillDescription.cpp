/*
 * Fills in a skill's description by replacing bracketed tokens with values of that skill.
 * GetDescription walks the source text from left to right and passes each token to a TokenReader,
 * which chooses the value by the token's first letter. A token that yields no value stays in the
 * text with its brackets. The reader holds references to the skill and the limit breaks, so it
 * must not outlive the call that made it.
 */
#include "engine/base/Strings.h"
#include "game/data/master/tables/Skill.h"
#include "game/resources/resident/ResidentTexts.h"

namespace VQX {

namespace {

// Replaces the tokens of one skill's description. A token is written here without its brackets.
struct TokenReader {
    // None for a token that stays as it is.
    std::optional<std::string> TextOf(std::string_view token) const
    {
        switch (token.empty() ? '\0' : token.front()) {
        case 'f':
        case 'v':
            return StrengthText(token);
        case 'a':
            return AttributeText();
        case 't':
            return std::to_string(skill.GetEffectDuration(SlotOf(token)).value_or(SkillEffectDuration{}).value);
        case 'r':
            return std::to_string(skill.GetExecParam().chance);
        default:
            return std::nullopt;
        }
    }

    static int SlotOf(std::string_view token) { return token.size() > 1 ? token[1] - '0' : 0; }

    // The letter, the slot, the kind of value, and then the effect type.
    std::optional<std::string> StrengthText(std::string_view token) const
    {
        // In v2135 the slot is 2, the kind is 1 and the type is 35.
        constexpr size_t KindPosition = 2;
        constexpr size_t TypePosition = 3;
        const int number = token.size() > TypePosition ? Strings::ParseInt(token.substr(TypePosition)).value_or(0) : 0;
        // Zero covers both a token too short to hold a type and a type that is no number. Past
        // this check the token has at least four characters, so reading its kind is within bounds.
        if (number == 0)
            return std::nullopt;

        const auto type = static_cast<Battle::EBtlEffectType>(number);
        const int step = skill.GetForceValueByEffect(level, SlotOf(token), type, limitBreaks);
        if (token.front() == 'f')
            return std::to_string(step);

        const char kind = token[KindPosition];
        if (kind < '0' || kind > '9')
            return std::nullopt;
        return std::to_string(MASTER_DATA_SKILL_EFFECT_FORCE::GetForceParam(type, step, kind - '0'));
    }

    std::string AttributeText() const
    {
        const bool hasOwn = skill.Attribute() != GameDefine::EAttributeType::Invalid;
        const std::string text = GameManager::GetAttributeText(hasOwn ? skill.Attribute() : ownerAttribute);
        return text.empty() ? "?" : text;
    }

    const MASTER_DATA_SKILL& skill;
    int level;
    GameDefine::EAttributeType ownerAttribute;
    const LimitBreakList& limitBreaks;
};

} // namespace

std::string MASTER_DATA_SKILL::GetDescription(int level, GameDefine::EAttributeType ownerAttribute,
                                              const LimitBreakList& limitBreaks) const
{
    const TokenReader reader{*this, level, ownerAttribute, limitBreaks};
    const std::string source = Obsolete_Desc();
    std::string description;
    description.reserve(source.size());

    std::string_view rest = source;
    while (true) {
        const size_t open = rest.find('[');
        // With no opening bracket, open is npos and this search fails too, so one check covers a
        // missing bracket of either sort.
        const size_t close = rest.find(']', open);
        if (close == std::string_view::npos)
            return description.append(rest);

        // The token runs from the first opening bracket, so [[a] is read as the token [a and stays
        // unchanged.
        const auto replacement = reader.TextOf(rest.substr(open + 1, close - open - 1));
        if (replacement)
            description.append(rest.substr(0, open)).append(*replacement);
        else
            description.append(rest.substr(0, close + 1));
        rest.remove_prefix(close + 1);
    }
}

} // namespace VQX
