// The folder tree is the architecture: each folder is a layer with a rank, and a file may include
// only headers of its own folder or of lower ranks. The platform's internal headers are for the
// platform and its own tests alone. Prints every include that breaks this as "file:line: why" and
// fails; an include it cannot place, or a folder it does not know, fails too.
// Usage: layer_check SOURCE_DIR

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    std::string folder;     // relative to the source directory
    int rank;               // bottom is 0; equal ranks may not include each other
    bool forTests = false;  // only tests (and the layer itself) may include it
};

// Bottom to top. The window stand-in is four layers: its messages, handles and timers; the Qt
// widgets that show windows; the class library built on them; and the seam the tests drive it
// through, which no program folder may reach. The tools rank above the program; among them the
// shared command line lies lowest and the importer's library sits below the exporter that reads
// through it.
const std::vector<Layer> Layers = {
    {"src/fileio", 0},
    {"src/platform/gdi", 1},
    {"src/platform/win/messaging", 2},
    {"src/platform/win/widgets", 3},
    {"src/platform/win/classlib", 4},
    {"src/platform/win/testseam", 5, true},
    {"resources", 6},
    {"src/terrain", 7},
    {"src/view", 8},
    {"src/paths", 8},
    {"src/palette", 9},
    {"src/render", 10},
    {"src/dialogs", 10},
    {"src/closeup", 11},
    {"src/mainwin", 12},
    {"src/app", 13},
    {"tools/common", 14},
    {"tools/import", 15},
    {"tools/export", 16},
    {"tools/palette", 16},
    {"tools/render", 16},
    {"tools/resources", 16},
};

// Folders of tests, benchmarks and fuzzers, and the screenshot tool that drives the program as
// the tests do: they may include any layer.
const std::vector<std::string> TestFolders = {"tests", "bench", "fuzz", "tools/screens"};

// The platform and the tests of the platform itself may reach its internal headers.
const std::vector<std::string> PlatformInsiders = {"src/platform", "tests/gdi", "tests/win",
                                                   "bench/gdi", "bench/win"};

// Where "dir/Header.h" is looked for after the including file's own folder, as the build's
// include directories give it. Tests also see their support folders.
const std::vector<std::string> ProgramRoots = {"src",          "src/platform",   "resources",
                                               "tools",        "tools/common",   "tools/export",
                                               "tools/render", "tools/resources"};
const std::vector<std::string> TestRoots = {"tests/support", "tests/mainwin", "tests/gdi",
                                            "bench/support"};

const std::vector<std::string> ScannedFolders = {"src",   "resources", "tools",
                                                 "tests", "bench",     "fuzz"};

bool IsUnder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

bool IsUnderAny(const std::string& path, const std::vector<std::string>& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& folder) { return IsUnder(path, folder); });
}

const Layer* LayerOf(const std::string& path) {
    for (const Layer& layer : Layers)
        if (IsUnder(path, layer.folder)) return &layer;
    return nullptr;
}

bool IsInternal(const std::string& path) {
    return IsUnder(path, "src/platform") && path.find("/internal/") != std::string::npos;
}

class Checker {
public:
    explicit Checker(fs::path top) : top_(std::move(top)) {}

    int Run();

private:
    void CheckFile(const std::string& file);
    void CheckInclude(const std::string& file, int line, const std::string& name, bool quoted);
    void CheckRank(const std::string& where, const std::string& file, const std::string& header);
    std::optional<std::string> Resolve(const std::string& file, const std::string& name,
                                       bool quoted) const;
    std::optional<std::string> InTree(const fs::path& candidate) const;
    void Fail(const std::string& where, const std::string& why);

    fs::path top_;
    int failures_ = 0;
    int includes_ = 0;
};

void Checker::Fail(const std::string& where, const std::string& why) {
    std::printf("%s: %s\n", where.c_str(), why.c_str());
    ++failures_;
}

std::optional<std::string> Checker::InTree(const fs::path& candidate) const {
    std::error_code error;
    if (!fs::is_regular_file(top_ / candidate, error)) return std::nullopt;
    const std::string relative = candidate.lexically_normal().generic_string();
    if (relative.starts_with("..")) return std::nullopt;
    return relative;
}

std::optional<std::string> Checker::Resolve(const std::string& file, const std::string& name,
                                            bool quoted) const {
    if (quoted)
        if (auto found = InTree(fs::path(file).parent_path() / name)) return found;
    std::vector<std::string> roots = ProgramRoots;
    if (IsUnderAny(file, TestFolders))
        roots.insert(roots.end(), TestRoots.begin(), TestRoots.end());
    for (const std::string& root : roots)
        if (auto found = InTree(fs::path(root) / name)) return found;
    return std::nullopt;
}

void Checker::CheckRank(const std::string& where, const std::string& file,
                        const std::string& header) {
    const Layer* from = LayerOf(file);
    const Layer* to = LayerOf(header);
    if (from == nullptr) return;  // a test: any layer will do
    if (to == nullptr) {
        Fail(where, "includes " + header + ", which is in no layer");
        return;
    }
    if (to->forTests && to != from) {
        Fail(where, "includes " + header + " (" + to->folder +
                        "), which only tests, benchmarks and fuzzers may include");
        return;
    }
    if (to == from || to->rank < from->rank) return;
    Fail(where, "includes " + header + " (" + to->folder + ", rank " + std::to_string(to->rank) +
                    ") from " + from->folder + " (rank " + std::to_string(from->rank) +
                    "): only lower layers may be included");
}

void Checker::CheckInclude(const std::string& file, int line, const std::string& name,
                           bool quoted) {
    const std::string where = file + ":" + std::to_string(line);
    const auto header = Resolve(file, name, quoted);
    if (!header) {
        // Angle brackets name system headers; only quotes must be found in the tree.
        if (quoted) Fail(where, "cannot place \"" + name + "\" in any folder of the tree");
        return;
    }
    ++includes_;
    if (IsInternal(*header) && !IsUnderAny(file, PlatformInsiders))
        Fail(where, "includes " + *header + ", internal to the platform");
    CheckRank(where, file, *header);
}

void Checker::CheckFile(const std::string& file) {
    static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::ifstream in(top_ / file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::smatch match;
        if (std::regex_search(text, match, include))
            CheckInclude(file, line, match[2].str(), match[1].str() == "\"");
    }
}

bool IsSource(const fs::path& path) {
    static const std::vector<std::string> endings = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return std::find(endings.begin(), endings.end(), path.extension().string()) != endings.end();
}

int Checker::Run() {
    std::vector<std::string> files;
    for (const std::string& folder : ScannedFolders) {
        if (!fs::is_directory(top_ / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top_ / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.push_back(fs::relative(entry.path(), top_).generic_string());
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        if (LayerOf(file) == nullptr && !IsUnderAny(file, TestFolders))
            Fail(file, "its folder is in no layer: give the folder a rank");
        else
            CheckFile(file);
    }
    if (failures_ > 0) {
        std::printf("%d include(s) or folder(s) break the layers\n", failures_);
        return 1;
    }
    std::printf("%d includes in %zu files keep to the layers\n", includes_, files.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layer_check SOURCE_DIR\n");
        return 2;
    }
    return Checker(argv[1]).Run();
}
