#pragma once

#include "engine/graphics/Vertex.h"
#include "game/story/text/TextRecords.h"

#include <span>
#include <string_view>

namespace VQX::Adv {

struct TextRun;

// Turns marked-up story text into placed characters and a mesh. Lines break only where the text says so.
class AdventureTextGenerator {
public:
    struct Settings {
        // Without one nothing is drawn.
        Asset<Font> font;
        TextStyle body{.size = 30};
        int bodySpacing = 0;
        int bodyLineSpacing = 0;
        TextOutline bodyOutLine;
        TextStyle ruby{.size = 20};
        TextOutline rubyOutLine;
        // Leaves room for ruby above every line, so that the lines keep their distance.
        bool rubySpacingEverythingEnable = false;
        // The text hangs from its top left corner.
        Rect rect;
    };

    // Replaces the text; appends to it.
    void Populate(std::string_view inText, const Settings& inSettings);
    void Populate_Add(std::string_view inText, const Settings& inSettings);
    // Places the characters again, after a change of spacing, rectangle or glyphs.
    void RefreshTextInfos(const Settings& inSettings);
    // Builds the mesh again, after that or a change of outline, visibility or offsets.
    void RefreshVertices(const Settings& inSettings);

    float GetPreferredWidth() const;
    float GetPreferredHeight() const;

    void SetVisibleAll(bool inbVisible);
    // Shows the body up to that character, and of each ruby as large a share as of its base.
    void RevealUpTo(int lastIndex);
    // Displaces a range of the body, with the ruby above it.
    void SetCharOffsetPosition(int firstIndex, int lastIndex, Vector3 offset);
    void ClearCharOffsetPositionAll();

    int CharInfoNum() const { return static_cast<int>(charInfos.size()); }
    int RubyInfoNum() const { return static_cast<int>(rubyInfos.size()); }
    std::optional<int> GetRubyIndexByLinkCharIndex(int inLinkIndex) const;
    const std::vector<CharInfo>& CharInfos() const { return charInfos; }
    const std::vector<LineInfo>& LineInfos() const { return lineInfos; }
    const std::vector<RubyInfo>& RubyInfos() const { return rubyInfos; }
    const VertexList& Vertices() const { return vertexs; }

private:
    void _clearAll();
    void _addCharInfos(const TextRun& run, const TextStyle& rubyStyle);
    void AddRuby(const TextRun& run, const TextStyle& rubyStyle);
    void _addRequestTexturesInfo(std::u16string_view text, const TextStyle& style);
    void _requestCharactersInTexture(Font& font) const;

    void Place(const Settings& settings, int firstChar, int firstRuby);
    void _updateCharacterInfos(const Settings& settings, int firstChar);
    void SpaceLines(const Settings& settings, int firstLine);
    void PlaceRuby(const Settings& settings, RubyInfo& ruby) const;
    float LineTop(const Settings& settings, int lineIndex) const;
    float _getLineTotalHeight(int lastLine) const;
    float _getTextWidth(int firstIndex, int lastIndex, int spacing) const;

    void _addVertices(const Settings& settings, int firstChar, int firstRuby);
    void _addCharVertexs(std::span<const CharInfo> characters);
    void _effectShadows(std::size_t begin, std::size_t end, const TextOutline& outline);

    VertexList vertexs;
    std::vector<CharInfo> charInfos;
    std::vector<LineInfo> lineInfos;
    std::vector<RubyInfo> rubyInfos;
    std::vector<RequestTexturesInfo> requestTexturesInfos;
};

} // namespace VQX::Adv
