#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {

// A mistake in a sound source. The packer puts the file and the line in front of the message.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The named settings of an instrument, a voice or a cue. Getters throw SourceError on a malformed value.
class Options {
public:
    void Set(const std::string& name, std::string value);
    // Takes over every option of `other`, replacing those of the same name.
    void Merge(const Options& other);
    void AllowOnly(std::span<const std::string_view> names) const;

    bool Has(const std::string& name) const;
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    float Number(const std::string& name, float fallback) const;
    // A list with blanks between its items.
    std::vector<std::string> List(const std::string& name) const;
    std::vector<float> Numbers(const std::string& name, std::vector<float> fallback) const;

    // The same text for the same options, whatever their order in the source.
    std::string ToString() const;

private:
    std::map<std::string, std::string> values;
};

// A decimal number or a fraction such as "1/3".
float ParseNumber(std::string_view text);

} // namespace Synth
