/*
 * Turns text into a chain of hummed blips and pauses. SplitSyllables gives each syllable its
 * vowel, length, pitch and slide; Hum renders one as a tone shaped by the vowel's two resonances,
 * with breath noise on top; Say joins the results. The noise seeds are fixed, so the same voice
 * and text give the same samples.
 */
#include "tools/sound/Speech.h"

#include "engine/base/Strings.h"
#include "tools/sound/Options.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Synth {

namespace {

// The constructor of Speaker refuses options outside this list, so a newly read option has to be
// added here too.
constexpr std::string_view OptionNames[] = {"pitch", "speed", "lilt", "breath"};

// The two lowest resonances of the mouth, in Hz, and the hiragana that are said with them.
struct Vowel {
    float first;
    float second;
    std::u16string_view kana;
};

constexpr std::array<Vowel, 6> Vowels = {{
    {880, 1450, u"あかさたなはまやらわがざだばぱぁゃ"},
    {380, 2800, u"いきしちにひみりぎじぢびぴぃ"},
    {420, 1600, u"うくすつぬふむゆるぐずづぶぷぅゅゔ"},
    {560, 2350, u"えけせてねへめれげぜでべぺぇ"},
    {540, 950, u"おこそとのほもよろをごぞどぼぽぉょ"},
    {280, 1200, u"ん"},
}};
// The rows that letters outside the table choose from: 'A' is 65, and 65 % 5 picks row 0. The row
// of ん has to stay last to be left out of this.
constexpr size_t OpenVowels = 5;
constexpr std::u16string_view SmallKana = u"ぁぃぅぇぉゃゅょ";
// The plain blank is among them, so in text with spaces each word is a phrase with its own ending.
constexpr std::u16string_view Pauses = u"、。…,. 　!?！？";
constexpr char16_t KatakanaOffset = u'ア' - u'あ';

// One blip, or a pause when it has no vowel. The length counts syllables; pitches are relative, in lilts.
struct Syllable {
    // Points into the constant table above, so it stays valid for as long as the program runs.
    const Vowel* vowel = nullptr;
    float length = 1;
    float pitch = 0;
    float slide = -0.15f;
};

const Vowel& VowelOf(char16_t letter)
{
    const auto found = std::ranges::find_if(
        Vowels, [letter](const Vowel& vowel) { return vowel.kana.find(letter) != vowel.kana.npos; });
    return found != Vowels.end() ? *found : Vowels[letter % OpenVowels];
}

// Draws out the last syllable before a mark: up for a question, bright for a call, down otherwise.
void EndPhrase(Syllable& last, char16_t mark)
{
    // Slides are in lilts: a question's 1.6 at a lilt of 3 rises 4.8 semitones.
    last.length += 0.6f;
    if (mark == u'?' || mark == u'？')
        last.slide = 1.6f;
    else if (mark == u'!' || mark == u'！')
        last.pitch += 0.9f;
    else
        last.slide = -0.6f;
}

std::vector<Syllable> SplitSyllables(std::string_view text)
{
    std::vector<Syllable> syllables;
    float placeInPhrase = 0;
    // The added mark ends the last phrase even when the text has no punctuation.
    for (char16_t letter : Engine::Strings::ToUtf16(text) + u"。") {
        // Folds katakana into hiragana, ッ into っ included; ー lies beyond the range and stays
        // itself.
        if (letter >= u'ァ' && letter <= u'ヴ')
            letter -= KatakanaOffset;
        // Null at the start and after a pause, so of several marks in a row just the first counts:
        // "え?!" ends as a question with one pause.
        Syllable* last = !syllables.empty() && syllables.back().vowel ? &syllables.back() : nullptr;

        if (Pauses.find(letter) != Pauses.npos) {
            if (last) {
                // Must come before push_back, which may move the syllables and leave `last`
                // dangling.
                EndPhrase(*last, letter);
                syllables.push_back({.length = 1.4f});
            }
            placeInPhrase = 0;
        } else if (last && (letter == u'ー' || letter == u'っ')) {
            last->length += 0.8f;
        } else if (last && SmallKana.find(letter) != SmallKana.npos) {
            // Changes the vowel without adding a syllable: きょ is one blip on the vowel of ょ.
            last->vowel = &VowelOf(letter);
        } else {
            // A phrase starts low, steps up and sinks; each letter has its own small accent.
            const float tune = placeInPhrase == 0 ? -0.4f : std::max(0.8f - 0.14f * placeInPhrase, -0.6f);
            // The tune runs -0.4, 0.66, 0.52 and so on down to -0.6. Seeding the noise with the
            // letter gives a letter the same accent wherever it stands.
            syllables.push_back({.vowel = &VowelOf(letter), .pitch = tune + 0.35f * Noise(letter).Next()});
            ++placeInPhrase;
        }
    }
    return syllables;
}

float Resonance(float frequency, float centre, float width)
{
    return 1 / (1 + std::pow((frequency - centre) / width, 2.0f));
}

Mono Hum(const Speaker& speaker, const Syllable& syllable, Noise& noise)
{
    constexpr int Harmonics = 12;
    const float frequency = speaker.pitch * std::exp2(syllable.pitch * speaker.lilt / 12);
    std::vector<float> harmonics = {1};
    for (int harmonic = 2; harmonic <= Harmonics; ++harmonic) {
        const float overtone = frequency * static_cast<float>(harmonic);
        harmonics.push_back(0.7f * Resonance(overtone, syllable.vowel->first, 170) +
                            0.22f * Resonance(overtone, syllable.vowel->second, 220));
    }
    const Wavetable wave(harmonics, frequency);
    BandPass whisper(syllable.vowel->second, 4);

    Mono sound(ToSamples(syllable.length / speaker.speed));
    double phase = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(sound.size());
        // Summing the phase step by step keeps the wave unbroken while the pitch moves. Squaring
        // the progress puts most of the slide late: a quarter of it is done at half time.
        phase += frequency * std::exp2(syllable.slide * speaker.lilt * progress * progress / 12) * SampleTime;
        // Rises within 16 ms and fades over the last 70% of the syllable, so that neighbouring
        // blips join without a click.
        const float envelope =
            SmoothStep(0, 0.016f, static_cast<float>(i) * SampleTime) * SmoothStep(0, 0.7f, 1 - progress);
        sound[i] = (wave.At(phase) + whisper.Process(noise.Next()) * speaker.breath) * envelope;
    }
    return sound;
}

} // namespace

Speaker::Speaker(const Options& options)
    : pitch(options.Number("pitch", 330)), speed(options.Number("speed", 10)), lilt(options.Number("lilt", 3)),
      breath(options.Number("breath", 0.3f))
{
    options.AllowOnly(OptionNames);
    if (pitch <= 0 || speed < 1)
        throw SourceError("a voice needs a pitch above 0 and a speed of 1 or more");
}

Mono Speaker::Say(std::string_view text) const
{
    Mono speech;
    // Shared by all syllables, so the breath runs on and does not repeat in each blip.
    Noise noise(1);
    for (const Syllable& syllable : SplitSyllables(text)) {
        const Mono sound = syllable.vowel ? Hum(*this, syllable, noise) : Mono(ToSamples(syllable.length / speed));
        speech.insert(speech.end(), sound.begin(), sound.end());
    }
    return speech;
}

} // namespace Synth
