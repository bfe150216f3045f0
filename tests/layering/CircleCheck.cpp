// No two files of a folder tree may depend on each other, however far round. A file depends on
// the headers it includes, and a header on the files that define what it declares: the class whose
// methods a .cpp defines, a function declared in one file and defined in another. So a call
// through a header that is only the declaration counts as much as an include. A .cpp that defines
// part of a header depends on what that header depends on, not on the header itself. Prints every
// circle found as its files in order and fails.
// Usage: circle_check SOURCE_DIR FOLDER...

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where "dir/Header.h" is looked for after the including file's own folder.
const std::vector<std::string> IncludeRoots = {"src", "src/platform"};

struct SourceFile {
    std::vector<std::string> includes;       // quoted names, as written
    std::set<std::string> classes;           // defined at namespace scope (headers)
    std::set<std::string> functions;         // declared at namespace scope (headers), as Signature
    std::set<std::string> definedClasses;    // whose members are defined here (sources)
    std::set<std::string> definedFunctions;  // defined at namespace scope, not in an anonymous one
};

bool IsHeader(const std::string& path) {
    return fs::path(path).extension() == ".h";
}

// The line without its comment and the contents of its string and character literals.
std::string CodeOf(const std::string& line) {
    std::string code;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        if (c == '"' || c == '\'') quote = c;
        code += c;
    }
    return code;
}

// A function as declared and defined: its name and its first parameter's type, which tells most
// overloads apart ("PressKey(QWidget*" from "PressKey(HWND").
std::string Signature(const std::string& name, const std::string& rest) {
    static const std::regex firstParameter(R"(^\s*([^,)=]*))");
    static const std::regex named(R"(^(.*[\s\*&])\w+\s*$)");
    std::smatch match;
    std::string parameter;
    if (std::regex_search(rest, match, firstParameter)) parameter = match[1].str();
    if (std::regex_match(parameter, match, named)) parameter = match[1].str();
    parameter.erase(std::remove(parameter.begin(), parameter.end(), ' '), parameter.end());
    return name + "(" + parameter;
}

bool StartsWithWord(const std::string& code, const std::vector<std::string>& words) {
    static const std::regex firstWord(R"(^\s*(\w+))");
    std::smatch match;
    if (!std::regex_search(code, match, firstWord)) return false;
    return std::find(words.begin(), words.end(), match[1].str()) != words.end();
}

// Reads the includes, and what is declared or defined at namespace scope, line by line; nested
// blocks are followed by their braces.
SourceFile Read(const fs::path& path, bool header) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex namespaceOpen(R"(^\s*namespace\s*(\w*(::\w+)*)\s*\{)");
    static const std::regex classOpen(
        R"(^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;]*)?$)");
    static const std::regex function(R"(^[A-Za-z_][\w:<>,\s\*&]*?[\s\*&]((?:\w+::)*)(~?\w+)\s*\()");
    static const std::vector<std::string> notFunctions = {
        "return", "using",  "typedef", "template", "static_assert", "enum",  "namespace",
        "class",  "struct", "friend",  "if",       "for",           "while", "switch",
        "case",   "else",   "do",      "delete"};
    SourceFile file;
    std::ifstream in(path);
    std::string line;
    std::vector<bool> blocks;  // open blocks: true for a named namespace, false for anything else
    bool anonymous = false;    // inside an anonymous namespace
    std::vector<bool> anonymousAt;
    while (std::getline(in, line)) {
        std::smatch match;
        if (std::regex_search(line, match, include)) {
            file.includes.push_back(match[1].str());
            continue;
        }
        const std::string code = CodeOf(line);
        const bool atNamespaceScope =
            std::all_of(blocks.begin(), blocks.end(), [](bool named) { return named; });
        if (atNamespaceScope && !code.empty() && code[0] != '#' &&
            !StartsWithWord(code, notFunctions)) {
            if (header && std::regex_search(code, match, function) &&
                code.substr(0, static_cast<std::size_t>(match.position(2))).find('=') ==
                    std::string::npos)
                file.functions.insert(Signature(match[2].str(), match.suffix().str()));
            if (!header && !anonymous && std::regex_search(code, match, function) &&
                code.find(';') == std::string::npos) {
                std::string qualifier = match[1].str();
                if (!qualifier.empty()) {
                    qualifier.resize(qualifier.size() - 2);
                    const auto last = qualifier.rfind("::");
                    if (last != std::string::npos) qualifier = qualifier.substr(last + 2);
                    file.definedClasses.insert(qualifier);
                }
                file.definedFunctions.insert(Signature(match[2].str(), match.suffix().str()));
            }
        }
        if (header && atNamespaceScope && std::regex_search(code, match, classOpen))
            file.classes.insert(match[1].str());
        const bool opensNamespace = std::regex_search(code, match, namespaceOpen);
        const bool opensAnonymous = opensNamespace && match[1].str().empty();
        bool first = true;
        for (const char c : code) {
            if (c == '{') {
                const bool isNamespace = opensNamespace && first;
                blocks.push_back(isNamespace && !opensAnonymous);
                anonymousAt.push_back(anonymous);
                if (isNamespace && opensAnonymous) anonymous = true;
                if (isNamespace && opensAnonymous) blocks.back() = true;
                first = false;
            } else if (c == '}' && !blocks.empty()) {
                blocks.pop_back();
                anonymous = anonymousAt.back();
                anonymousAt.pop_back();
            }
        }
    }
    return file;
}

class Graph {
public:
    explicit Graph(fs::path top) : top_(std::move(top)) {}

    void Scan(const std::string& folder);
    void Link();
    int ReportCircles() const;

private:
    std::optional<std::string> Resolve(const std::string& from, const std::string& name) const;
    // The files that define what `header` declares, other than itself.
    std::set<std::string> DefinersOf(const std::string& header) const;
    bool Implements(const std::string& source, const std::string& header) const;
    // Both sources define members of one class that `header` declares.
    bool SameClass(const std::string& one, const std::string& other,
                   const std::string& header) const;
    void Circle(const std::vector<std::string>& component) const;

    fs::path top_;
    std::map<std::string, SourceFile> files_;
    std::map<std::string, std::set<std::string>> edges_;
};

void Graph::Scan(const std::string& folder) {
    if (!fs::is_directory(top_ / folder)) return;
    for (const auto& entry : fs::recursive_directory_iterator(top_ / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string path = fs::relative(entry.path(), top_).generic_string();
        files_[path] = Read(entry.path(), IsHeader(path));
    }
}

std::optional<std::string> Graph::Resolve(const std::string& from, const std::string& name) const {
    std::vector<fs::path> candidates = {fs::path(from).parent_path() / name};
    for (const std::string& root : IncludeRoots)
        candidates.push_back(fs::path(root) / name);
    for (const fs::path& candidate : candidates) {
        const std::string path = candidate.lexically_normal().generic_string();
        if (files_.count(path) > 0) return path;
    }
    return std::nullopt;
}

std::set<std::string> Graph::DefinersOf(const std::string& header) const {
    const SourceFile& declared = files_.at(header);
    std::set<std::string> definers;
    for (const auto& [path, file] : files_) {
        if (IsHeader(path)) continue;
        const auto defines = [&](const std::set<std::string>& names,
                                 const std::set<std::string>& of) {
            return std::any_of(names.begin(), names.end(),
                               [&](const std::string& name) { return of.count(name) > 0; });
        };
        if (defines(declared.classes, file.definedClasses) ||
            defines(declared.functions, file.definedFunctions))
            definers.insert(path);
    }
    return definers;
}

bool Graph::Implements(const std::string& source, const std::string& header) const {
    return !IsHeader(source) && DefinersOf(header).count(source) > 0;
}

bool Graph::SameClass(const std::string& one, const std::string& other,
                      const std::string& header) const {
    const std::set<std::string>& classes = files_.at(header).classes;
    const std::set<std::string>& otherClasses = files_.at(other).definedClasses;
    return std::any_of(classes.begin(), classes.end(), [&](const std::string& name) {
        return files_.at(one).definedClasses.count(name) > 0 && otherClasses.count(name) > 0;
    });
}

void Graph::Link() {
    std::map<std::string, std::set<std::string>> included;
    for (const auto& [path, file] : files_)
        for (const std::string& name : file.includes)
            if (auto header = Resolve(path, name)) included[path].insert(*header);
    for (const auto& [path, file] : files_) {
        std::set<std::string>& out = edges_[path];
        if (IsHeader(path))
            for (const std::string& definer : DefinersOf(path))
                out.insert(definer);
        for (const std::string& header : included[path]) {
            if (!Implements(path, header)) {
                out.insert(header);
                continue;
            }
            // What a source defines for its header is no use of it; the rest of the header is,
            // but for the other sources of the same class: together they are its one module.
            for (const std::string& next : included[header])
                out.insert(next);
            for (const std::string& definer : DefinersOf(header))
                if (!SameClass(path, definer, header)) out.insert(definer);
        }
        out.erase(path);
    }
}

// One circle through the files of a strongly connected component, from its first file.
void Graph::Circle(const std::vector<std::string>& component) const {
    const std::set<std::string> members(component.begin(), component.end());
    const std::string& start = component.front();
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> queue = {start};
    std::string last;
    for (std::size_t i = 0; i < queue.size() && last.empty(); ++i) {
        for (const std::string& next : edges_.at(queue[i])) {
            if (members.count(next) == 0) continue;
            if (next == start) {
                last = queue[i];
                break;
            }
            if (cameFrom.count(next) == 0) {
                cameFrom[next] = queue[i];
                queue.push_back(next);
            }
        }
    }
    std::vector<std::string> path;
    for (std::string at = last; at != start; at = cameFrom.at(at))
        path.push_back(at);
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    std::printf("circle of %zu files:", component.size());
    for (const std::string& file : path)
        std::printf(" %s ->", file.c_str());
    std::printf(" %s\n  all of them:", start.c_str());
    for (const std::string& file : component)
        std::printf(" %s", file.c_str());
    std::printf("\n");
}

int Graph::ReportCircles() const {
    // Tarjan's strongly connected components.
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    int next = 0;
    int circles = 0;
    std::vector<std::vector<std::string>> components;
    const auto visit = [&](const auto& self, const std::string& file) -> void {
        index[file] = low[file] = next++;
        stack.push_back(file);
        onStack.insert(file);
        for (const std::string& to : edges_.at(file)) {
            if (index.count(to) == 0) {
                self(self, to);
                low[file] = std::min(low[file], low[to]);
            } else if (onStack.count(to) > 0) {
                low[file] = std::min(low[file], index[to]);
            }
        }
        if (low[file] != index[file]) return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != file);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            components.push_back(component);
        }
    };
    for (const auto& entry : edges_)
        if (index.count(entry.first) == 0) visit(visit, entry.first);
    for (const auto& component : components) {
        Circle(component);
        ++circles;
    }
    if (circles > 0) {
        std::printf("%d group(s) of files depend on each other\n", circles);
        return 1;
    }
    std::printf("%zu files depend on each other in no circle\n", files_.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: circle_check SOURCE_DIR FOLDER...\n");
        return 2;
    }
    Graph graph(argv[1]);
    for (int i = 2; i < argc; ++i)
        graph.Scan(argv[i]);
    graph.Link();
    return graph.ReportCircles();
}
