#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The three kinds of sound file; docs/components/sound.md gives their layout. Reading damaged bytes gives nothing.
namespace Engine {

// A group of cues that share a volume.
struct SoundCategory {
    std::string name;
    int limit = 0;       // how many of its cues may sound at once; 0 is any number
    int giveWayMsec = 0; // the fade of the oldest cue when one too many starts
};

// A project file (.acf).
struct SoundProject {
    std::vector<SoundCategory> categories;

    static std::optional<SoundProject> Read(std::string_view bytes);
    std::string Write() const;
};

// The sound of one cue, in any format that libsndfile reads. With a `loopEnd` above 0 it goes back from that frame to
// `loopStart` until it is stopped.
struct Wave {
    std::string encoded;
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;
};

// Numbered waves: a stream file (.awb), or the end of a bank file. Only the index is held in memory for a file.
class WaveArchive {
public:
    static std::optional<WaveArchive> FromBytes(std::string bytes);
    static std::optional<WaveArchive> FromFile(std::string path);
    // A key other than 0 enciphers the waves.
    static std::string Write(const std::vector<Wave>& waves, std::uint64_t key = 0);

    size_t Count() const { return entries.size(); }
    // Plain waves open with any key.
    bool OpensWith(std::uint64_t key) const;
    std::optional<Wave> Read(size_t index, std::uint64_t key) const;

private:
    struct Entry {
        std::uint64_t offset;
        std::uint32_t size;
        std::uint32_t loopStart;
        std::uint32_t loopEnd;
    };

    bool ReadIndex(std::uint64_t totalSize);
    std::string Fetch(std::uint64_t offset, size_t size) const;

    std::string bytes;
    std::string path;
    std::uint32_t keyCheck = 0;
    std::vector<Entry> entries;
};

// A sound that can be played by name, or by its place in its bank.
struct Cue {
    std::string name;
    std::string category;
};

// A bank file (.acb). Cue number N plays wave number N.
struct SoundBank {
    std::vector<Cue> cues;
    std::string waveArchive; // empty for a streamed bank, whose waves are in its stream file

    static std::optional<SoundBank> Read(std::string_view bytes);
    std::string Write() const;
};

} // namespace Engine
