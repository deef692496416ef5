/*
 * Replaces the placeholders of a text with their values. FillPlaceholders finds the braces, and
 * Evaluate splits what is between them at the bars: Resolve gives the first value, and ApplyFilter
 * changes it step by step. Values travel as text between the steps and are parsed anew by the
 * filter that needs a number, a colour or a curve. The caller's random generator advances with
 * every "to" filter, so the order of placeholders affects the results.
 */
#include "tools/pictures/Placeholders.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Pictures {
namespace {
using Color = glm::dvec3;
using Point = glm::dvec2;

// Cel shadows lean towards violet and lights towards cream: pure black and white would look muddy.
constexpr Color ShadowTint{0.56, 0.47, 0.72};
// Ink and Cream are colours to mix towards, whereas ShadowTint is a factor for the channels.
constexpr Color Ink{0.10, 0.06, 0.19};
constexpr Color Cream{1.0, 0.98, 0.94};

double ToNumber(const std::string& text)
{
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // Parsing must reach the end of the text, so "12px" fails. Empty text needs its own test,
    // because its end is reached at once.
    if (text.empty() || *end != '\0')
        throw std::runtime_error(fmt::format("\"{}\" is no number", text));
    return number;
}

std::string NumberText(double number)
{
    // Rounds to three decimals and drops trailing zeros, so 0.1 + 0.2 gives "0.3". At most six
    // significant digits remain: 12345.678 gives "12345.7".
    return fmt::format("{:g}", std::round(number * 1000) / 1000);
}

Color ToColor(const std::string& text)
{
    // Checked in full here, because stoi would accept shorter numbers and stop quietly at a wrong
    // letter.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" is no colour", text));
    const int bits = std::stoi(text.substr(1), nullptr, 16);
    // "#ff8000" gives 255, 128 and 0, which is about (1, 0.5, 0).
    return Color(bits >> 16, (bits >> 8) & 0xff, bits & 0xff) / 255.0;
}

std::string Mix(Color from, Color to, const std::string& percent)
{
    // 0 percent gives the first colour and 100 the second; beyond that the channels are clamped.
    // Black to white at 50 is 127.5, rounded to 128: "#808080".
    const glm::ivec3 channels = glm::round(glm::clamp(glm::mix(from, to, ToNumber(percent) / 100), 0.0, 1.0) * 255.0);
    return fmt::format("#{:02x}{:02x}{:02x}", channels.r, channels.g, channels.b);
}

std::vector<Point> ToCurve(std::string text)
{
    std::ranges::replace(text, ',', ' ');
    const std::vector<std::string> numbers = Words(text);
    // Two numbers for the start and six for each curve make 8, 14, 20 and so on. The remainder
    // alone would let a single point through.
    if (numbers.size() < 8 || numbers.size() % 6 != 2)
        throw std::runtime_error(fmt::format("\"{}\" is no chain of cubic curves", text));

    std::vector<Point> points;
    for (size_t index = 0; index < numbers.size(); index += 2)
        points.emplace_back(ToNumber(numbers[index]), ToNumber(numbers[index + 1]));
    return points;
}

// The point at 0..1 along a chain of cubic Bézier curves.
Point PointOn(const std::vector<Point>& curve, double along)
{
    // Neighbouring curves share a point, so 7 points are 2 curves. There 0.75 scales to 1.5: curve
    // 1 at t = 0.5, from points 3 to 6.
    const size_t segments = curve.size() / 3;
    const double scaled = std::clamp(along, 0.0, 1.0) * static_cast<double>(segments);
    // At the very end the scaled value equals the number of curves; the limit turns that into the
    // last curve at t = 1.
    const size_t segment = std::min(static_cast<size_t>(scaled), segments - 1);
    const double t = scaled - static_cast<double>(segment);
    const double u = 1 - t;
    const size_t first = segment * 3;
    return u * u * u * curve[first] + 3 * u * u * t * curve[first + 1] + 3 * u * t * t * curve[first + 2] +
           t * t * t * curve[first + 3];
}

// The outline of a brush stroke along a curve, pointed at both ends: a lock of hair, a fold, a leaf.
std::string Taper(const std::vector<Point>& curve, double width)
{
    constexpr int Steps = 36;
    constexpr double Fullness = 0.8;
    constexpr double TangentSpan = 0.01;

    std::string forth;
    std::string back;
    for (int step = 0; step <= Steps; ++step) {
        const double along = static_cast<double>(step) / Steps;
        // The direction comes from two points close by on either side. At the ends PointOn clamps
        // one of them to the end itself.
        const Point tangent = glm::normalize(PointOn(curve, along + TangentSpan) - PointOn(curve, along - TangentSpan));
        // Half the width in the middle and nothing at the ends; a power below 1 makes the stroke
        // fuller than a plain sine. The absolute value keeps a rounding error from giving pow a
        // negative base.
        const double reach = width / 2 * std::pow(std::abs(std::sin(along * std::numbers::pi)), Fullness);
        const Point offset = Point(-tangent.y, tangent.x) * reach;
        const Point centre = PointOn(curve, along);
        forth += fmt::format("{:.1f},{:.1f} ", centre.x + offset.x, centre.y + offset.y);
        // The far side is built backwards, so that the outline goes out along one side and returns
        // along the other.
        back.insert(0, fmt::format("{:.1f},{:.1f} ", centre.x - offset.x, centre.y - offset.y));
    }
    return "M" + forth + back + "Z";
}

std::string Lower(std::string text)
{
    // The letter is unsigned because tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// A filter is matched by its name and its number of arguments together; a wrong number ends at the
// error below, just like an unknown name.
std::string ApplyFilter(const std::string& value, const std::string& filter, const std::vector<std::string>& arguments,
                        std::minstd_rand& random)
{
    if (filter == "lower" && arguments.empty())
        return Lower(value);
    if (filter == "mix" && arguments.size() == 2)
        return Mix(ToColor(value), ToColor(arguments[0]), arguments[1]);
    // "shade", "dark" and "light" take a percentage. "tint" multiplies the two colours outright,
    // so white tinted with "#804020" is "#804020".
    if (arguments.size() == 1) {
        const std::string& argument = arguments.front();
        if (filter == "shade")
            return Mix(ToColor(value), ToColor(value) * ShadowTint, argument);
        if (filter == "dark")
            return Mix(ToColor(value), Ink, argument);
        if (filter == "light")
            return Mix(ToColor(value), Cream, argument);
        if (filter == "tint")
            return Mix(ToColor(value), ToColor(value) * ToColor(argument), "100");
        if (filter == "plus")
            return NumberText(ToNumber(value) + ToNumber(argument));
        if (filter == "times")
            return NumberText(ToNumber(value) * ToNumber(argument));
        if (filter == "taper")
            return Taper(ToCurve(value), ToNumber(argument));
        if (filter == "to") {
            // Not a standard distribution, whose results differ between libraries.
            const double chance = static_cast<double>(random()) / std::minstd_rand::max();
            // The generator starts at 1, so the chance lies above 0 and reaches 1 at most. A 2
            // with "to 6" gives 3 at a chance of 0.25.
            return NumberText(std::lerp(ToNumber(value), ToNumber(argument), chance));
        }
    }
    throw std::runtime_error(fmt::format("no filter \"{}\" takes {} arguments", filter, arguments.size()));
}

std::string Resolve(const std::string& word, const Variables& variables)
{
    // A word that starts with a letter must be a variable. Others pass unchanged, and the filters
    // check whether they are numbers or colours.
    if (!std::isalpha(static_cast<unsigned char>(word.front())))
        return word;
    const auto found = variables.find(word);
    if (found == variables.end())
        throw std::runtime_error(fmt::format("unknown variable \"{}\"", word));
    return found->second;
}

std::string Evaluate(std::string_view expression, const Variables& variables, std::minstd_rand& random)
{
    std::string value;
    // With a size of 4, "size|times 2|plus 1" goes from "4" to "8" to "9". The comparison includes
    // the end, so that an empty expression or a trailing bar is caught as an empty step.
    for (size_t start = 0; start <= expression.size();) {
        const size_t end = std::min(expression.find('|', start), expression.size());
        const std::vector<std::string> words = Words(expression.substr(start, end - start));
        if (words.empty())
            throw std::runtime_error(fmt::format("\"{{{}}}\" has an empty step", expression));

        std::vector<std::string> arguments;
        for (size_t index = 1; index < words.size(); ++index)
            arguments.push_back(Resolve(words[index], variables));
        value = start == 0 ? Resolve(words.front(), variables) : ApplyFilter(value, words.front(), arguments, random);
        start = end + 1;
    }
    return value;
}
} // namespace

std::string FillPlaceholders(std::string_view text, const Variables& variables, std::minstd_rand& random)
{
    std::string filled;
    // The text shrinks past each placeholder, and values go straight to the result, so braces
    // within a value are not filled again.
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::runtime_error(fmt::format("\"{}\" lacks a closing brace", text));
        filled += text.substr(0, open);
        filled += Evaluate(text.substr(open + 1, close - open - 1), variables, random);
        text.remove_prefix(close + 1);
    }
    return filled += text;
}
} // namespace Pictures
