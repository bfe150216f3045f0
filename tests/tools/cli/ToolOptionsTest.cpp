// The tools' shared option reader: the forms GNU tools take, and what it says when a command line
// is wrong, in the tools' own words rather than CLI11's.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "NumberText.h"
#include "ToolOptions.h"

namespace {

using orovia::tools::ToolOptions;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A small tool: --verbose, --name TEXT, --step NUMBER, --pair A B, --list V V ..., operands,
// and --mark, which notes the operand it comes before.
struct Read {
    bool verbose = false;
    std::string name = "unset";
    double step = 0;
    std::vector<std::string> pair, list, operands;
    std::vector<std::size_t> marks;
    fileio::Status status;
};

Read ReadLine(const std::string& line, bool operands = true) {
    Read read;
    ToolOptions options;
    options.Flag("--verbose", [&] { read.verbose = true; });
    options.Flag("--mark", [&] { read.marks.push_back(options.OperandsSoFar()); });
    options.Checked("--name", [&](const std::string& v) -> fileio::Status {
        read.name = v;
        return {};
    });
    options.Valued(
        "--step",
        [&](const std::string& v) {
            const auto number = orovia::tools::ParseNumber(v);
            if (number) read.step = *number;
            return number.has_value();
        },
        "a plain decimal number");
    options.Counted(
        "--pair", 2,
        [&](const std::vector<std::string>& v) -> fileio::Status {
            read.pair = v;
            return {};
        },
        "--pair needs two values: A B");
    options.Listed(
        "--list",
        [&](const std::string& v) -> fileio::Status {
            if (v == "bad") return fileio::Failure{"--list: bad is not a value"};
            read.list.push_back(v);
            return {};
        },
        2, "--list needs two values or more");
    if (operands) options.Operands(read.operands);
    read.status = options.Parse(Words(line));
    return read;
}

TEST(ToolOptions, TakesValuesAttachedOrApartAndTheLastOfARepeatedOption) {
    // The listed values end at the next option; an operand must come before.
    const Read read = ReadLine("in.tif --name=a --step -2.5 --name b --list p q r --pair x y");
    ASSERT_TRUE(read.status.Ok()) << read.status.Error();
    EXPECT_EQ(read.name, "b");
    EXPECT_DOUBLE_EQ(read.step, -2.5);  // a negative number is a value, not an option
    EXPECT_EQ(read.pair, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(read.list, (std::vector<std::string>{"p", "q", "r"}));
    EXPECT_EQ(read.operands, std::vector<std::string>{"in.tif"});
    const Read empty = ReadLine("--name= x");
    ASSERT_TRUE(empty.status.Ok()) << empty.status.Error();
    EXPECT_EQ(empty.name, "");  // "--name=" is an empty value, not the next argument
    EXPECT_EQ(empty.operands, std::vector<std::string>{"x"});
}

// After "--" everything is an operand, "-" alone is one too, and flags note where they stand
// among the operands.
TEST(ToolOptions, EndsTheOptionsAtTwoDashesAndKeepsTheOperandsInOrder) {
    const Read read = ReadLine("--mark a - --mark --verbose b -- --name --mark");
    ASSERT_TRUE(read.status.Ok()) << read.status.Error();
    EXPECT_EQ(read.operands, (std::vector<std::string>{"a", "-", "b", "--name", "--mark"}));
    EXPECT_EQ(read.marks, (std::vector<std::size_t>{0, 2}));
    EXPECT_TRUE(read.verbose);
    EXPECT_EQ(read.name, "unset");
}

struct Refusal {
    const char* name;
    const char* line;
    bool operands;
    const char* reason;
};

class ToolOptionsRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ToolOptionsRefusal, SaysWhatIsWrongInTheToolsWords) {
    const Read read = ReadLine(GetParam().line, GetParam().operands);
    ASSERT_FALSE(read.status.Ok());
    EXPECT_EQ(read.status.Error(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ToolOptionsRefusal,
    ::testing::Values(
        Refusal{"Unknown", "--verbose --colour red", true, "unknown option --colour"},
        Refusal{"UnknownWithValue", "--colour=red", true, "unknown option --colour=red"},
        Refusal{"NoOperandsTaken", "--verbose extra", false, "unexpected argument extra"},
        Refusal{"AfterTheEnd", "--verbose -- --name", false, "unexpected argument --name"},
        Refusal{"NoValue", "--verbose --name", true, "--name needs a value"},
        Refusal{"FlagWithValue", "--verbose=yes", true, "--verbose takes no value"},
        Refusal{"BadValue", "--step 1e3", true,
                "bad value for --step: 1e3 (a plain decimal number)"},
        Refusal{"DecimalComma", "--step 2,5", true,
                "bad value for --step: 2,5 (a plain decimal number)"},
        Refusal{"OwnWords", "--list a bad", true, "--list: bad is not a value"},
        Refusal{"TooFewListed", "--list a --verbose", true, "--list needs two values or more"},
        Refusal{"NoneListed", "--list", true, "--list needs two values or more"},
        Refusal{"TooFewCounted", "--pair x", true, "--pair needs two values: A B"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
