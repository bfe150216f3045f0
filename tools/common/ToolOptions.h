#pragma once
// A tool's options read by CLI11 and refused in the tools' own words, so that every tool takes
// "--name=value" as "--name value", ends its options at "--", and says what is wrong alike:
// "unknown option --x", "unexpected argument x", "--x needs a value", "--x takes no value", and
// "bad value for --x: v (form)" unless the option says itself what is wrong with its value.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fileio/Result.h"

namespace CLI {
class App;
}

namespace orovia::tools {

class ToolOptions {
public:
    ToolOptions();
    ~ToolOptions();
    ToolOptions(const ToolOptions&) = delete;
    ToolOptions& operator=(const ToolOptions&) = delete;

    // "--name" alone. `names` may give a short form too: "-v,--verbose".
    void Flag(const std::string& names, std::function<void()> set);
    // "--name VALUE": `take` gives false for a bad value, which is refused saying `form`, what
    // the value must be, in brackets.
    void Valued(const std::string& names, std::function<bool(const std::string&)> take,
                const std::string& form = "");
    // "--name VALUE" whose reader says what is wrong with the value; `missing`, when given, is
    // said instead of "--name needs a value".
    void Checked(const std::string& names, std::function<fileio::Status(const std::string&)> take,
                 const std::string& missing = "");
    // "--name V1 V2 ... Vcount", else `missing` is said.
    void Counted(const std::string& names, int count,
                 std::function<fileio::Status(const std::vector<std::string>&)> take,
                 const std::string& missing);
    // "--name V V ...": the values up to the next option, at least `least` of them, else
    // `tooFew` is said.
    void Listed(const std::string& names, std::function<fileio::Status(const std::string&)> take,
                std::size_t least, const std::string& tooFew);
    // An option this form of the command refuses, saying `reason`.
    void Refused(const std::string& names, const std::string& reason);
    // What is no option, in order, for tools that take operands; without it, any is refused.
    void Operands(std::vector<std::string>& operands);

    // How many operands have been read so far, while the options are read: an option that
    // describes the next operand notes this.
    std::size_t OperandsSoFar() const;

    // Reads the arguments (without the program's name), in their order.
    fileio::Status Parse(const std::vector<std::string>& arguments);

private:
    std::unique_ptr<CLI::App> app_;
    std::map<std::string, std::string> missing_;  // what is said for an option without a value
    std::vector<std::string>* operands_ = nullptr;
};

}  // namespace orovia::tools
