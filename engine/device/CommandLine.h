#pragma once

#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace Engine {

// A program's options. The variables must outlive Parse.
class CommandLine {
public:
    static constexpr int BadUsageStatus = 2;

    explicit CommandLine(std::string description);
    ~CommandLine();

    // A name without dashes is a positional argument.
    void Option(std::string name, std::string& value, std::string help);
    void Option(std::string name, std::optional<int>& value, std::string help);
    void Required(std::string name, std::string& value, std::string help);
    void Flag(std::string name, bool& value, std::string help);

    // The status to exit with, if the program is to end now: it has printed its help, or one line on what is wrong.
    std::optional<int> Parse(int argc, const char* const* argv);

    // Prints one line, and returns BadUsageStatus.
    static int Refuse(std::string_view reason);

private:
    std::unique_ptr<CLI::App> parser;
};

} // namespace Engine
