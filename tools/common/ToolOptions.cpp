#include "ToolOptions.h"

#include <CLI/CLI.hpp>

#include <stdexcept>

namespace orovia::tools {

namespace {

// A value an option's reader refused, said as the tools say it; thrown out of CLI11's parse.
struct RefusedValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// CLI11 names the option a mismatch is about before the first colon or space, at times without
// its dashes.
std::string MismatchOption(const std::string& text) {
    const std::string name = text.substr(0, text.find_first_of(": "));
    if (name.starts_with("-")) return name;
    return (name.size() == 1 ? "-" : "--") + name;
}

std::string SaidOfMismatch(const CLI::ArgumentMismatch& error) {
    const std::string text = error.what();
    if (text.find("flag override") != std::string::npos)
        return MismatchOption(text) + " takes no value";
    return MismatchOption(text) + " needs a value";
}

// "--size=" gives the option an empty value, as "--size ''" does; CLI11 would take the next
// argument instead.
std::vector<std::string> WithEmptyValuesApart(const std::vector<std::string>& arguments) {
    std::vector<std::string> apart;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (argument == "--") options = false;
        if (options && argument.starts_with("--") && argument.size() > 3 &&
            argument.back() == '=' && argument.find('=') == argument.size() - 1) {
            apart.push_back(argument.substr(0, argument.size() - 1));
            apart.emplace_back();
        } else {
            apart.push_back(argument);
        }
    }
    return apart;
}

bool LooksLikeOption(const std::string& argument) {
    return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

ToolOptions::ToolOptions() : app_(std::make_unique<CLI::App>()) {
    // --help and --version are answered before the options are read (AnswerHelpOrVersion).
    app_->set_help_flag();
    app_->allow_extras();
    app_->allow_windows_style_options(false);
}

ToolOptions::~ToolOptions() = default;

void ToolOptions::Flag(const std::string& names, std::function<void()> set) {
    app_->add_flag_callback(names, std::move(set))->disable_flag_override()->trigger_on_parse();
}

void ToolOptions::Valued(const std::string& names, std::function<bool(const std::string&)> take,
                         const std::string& form) {
    // The name CLI11 gives the option is known once it is made.
    auto name = std::make_shared<std::string>();
    Checked(names,
            [take = std::move(take), form, name](const std::string& value) -> fileio::Status {
                if (take(value)) return {};
                return fileio::Failure{"bad value for " + *name + ": " + value +
                                       (form.empty() ? "" : " (" + form + ")")};
            });
    *name = app_->get_options().back()->get_name();
}

void ToolOptions::Checked(const std::string& names,
                          std::function<fileio::Status(const std::string&)> take,
                          const std::string& missing) {
    CLI::Option* option =
        app_->add_option(names, [take = std::move(take)](const CLI::results_t& values) {
            if (const auto taken = take(values.back()); !taken.Ok())
                throw RefusedValue(taken.Error());
            return true;
        });
    option->expected(1)->trigger_on_parse()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    if (!missing.empty()) missing_[option->get_name()] = missing;
}

void ToolOptions::Counted(const std::string& names, int count,
                          std::function<fileio::Status(const std::vector<std::string>&)> take,
                          const std::string& missing) {
    CLI::Option* option =
        app_->add_option(names, [take = std::move(take)](const CLI::results_t& values) {
            if (const auto taken = take(values); !taken.Ok()) throw RefusedValue(taken.Error());
            return true;
        });
    option->expected(count)->trigger_on_parse();
    missing_[option->get_name()] = missing;
}

void ToolOptions::Listed(const std::string& names,
                         std::function<fileio::Status(const std::string&)> take, std::size_t least,
                         const std::string& tooFew) {
    CLI::Option* option = app_->add_option(
        names, [take = std::move(take), least, tooFew](const CLI::results_t& values) {
            for (const std::string& value : values)
                if (const auto taken = take(value); !taken.Ok()) throw RefusedValue(taken.Error());
            if (values.size() < least) throw RefusedValue(tooFew);
            return true;
        });
    option->expected(1, CLI::detail::expected_max_vector_size)
        ->allow_extra_args()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->trigger_on_parse();
    missing_[option->get_name()] = tooFew;
}

void ToolOptions::Refused(const std::string& names, const std::string& reason) {
    app_->add_flag_callback(names, [reason] { throw RefusedValue(reason); });
}

void ToolOptions::Operands(std::vector<std::string>& operands) {
    operands_ = &operands;
}

std::size_t ToolOptions::OperandsSoFar() const {
    std::size_t operands = 0;
    bool options = true;
    for (const std::string& extra : app_->remaining()) {
        if (options && extra == "--")
            options = false;
        else if (!options || !LooksLikeOption(extra))
            ++operands;
    }
    return operands;
}

fileio::Status ToolOptions::Parse(const std::vector<std::string>& arguments) {
    const std::vector<std::string> apart = WithEmptyValuesApart(arguments);
    // CLI11 takes the arguments from the last.
    std::vector<std::string> reversed(apart.rbegin(), apart.rend());
    try {
        app_->parse(reversed);
    } catch (const RefusedValue& refused) {
        return fileio::Failure{refused.what()};
    } catch (const CLI::ArgumentMismatch& error) {
        const std::string said = SaidOfMismatch(error);
        const auto missing = missing_.find(said.substr(0, said.find(' ')));
        if (missing != missing_.end() && said.ends_with(" needs a value"))
            return fileio::Failure{missing->second};
        return fileio::Failure{said};
    } catch (const CLI::ParseError& error) {
        return fileio::Failure{error.what()};
    }
    // CLI11 leaves what it did not take in order, "--" among it.
    bool options = true;
    for (const std::string& extra : app_->remaining()) {
        if (options && extra == "--") {
            options = false;
            continue;
        }
        if (options && LooksLikeOption(extra)) return fileio::Failure{"unknown option " + extra};
        if (!operands_) return fileio::Failure{"unexpected argument " + extra};
        operands_->push_back(extra);
    }
    return {};
}

}  // namespace orovia::tools
