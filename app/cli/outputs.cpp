// The outputs of a command, written all or none (CliOutputs of cli_common.h).
#include <algorithm>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/cli/cli_common.h"
#include "core/utils.h"
#include "io/writer.h"
#include "steps/savesteps.h"

namespace {

// A fresh name beside path (path + suffix + six characters) that no file
// holds; when keep is set the empty file made for the name stays. False with
// the system's reason when the folder takes no file.
bool freshName(const std::string& path, const char* suffix, bool keep, std::string& name, std::string& error)
{
    name = path + suffix + "XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (!keep) ::unlink(name.c_str());
    return true;
}

// The permissions a file put at path gets: those of the file it replaces, or
// those of a freshly created file.
mode_t modeFor(const std::string& path)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file that an output replaced, kept aside until every output is in place.
struct Replaced {
    std::string path;
    std::string aside;  // empty: there was no file at path
};

// Puts every file back as it was before the outputs were put in place, the
// last first.
void putBack(const std::vector<Replaced>& replaced)
{
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
        if (it->aside.empty())
            ::unlink(it->path.c_str());
        else
            ::rename(it->aside.c_str(), it->path.c_str());
    }
}

// Keeps the file at path aside under a fresh name: a second link to it, so
// that path itself never goes missing, or where links cannot be made the
// file itself moved. aside stays empty when there is no file at path.
bool keepAside(const std::string& path, std::string& aside, std::string& error)
{
    aside.clear();
    struct stat old {};
    if (::lstat(path.c_str(), &old) != 0) {
        if (errno == ENOENT) return true;
        error = std::strerror(errno);
        return false;
    }
    // A folder is never replaced by a file.
    if (S_ISDIR(old.st_mode)) {
        error = std::strerror(EISDIR);
        return false;
    }
    std::string name;
    if (!freshName(path, ".old", false, name, error)) return false;
    if (::link(path.c_str(), name.c_str()) != 0 && ::rename(path.c_str(), name.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    aside = name;
    return true;
}

}  // namespace

CliOutputs::~CliOutputs()
{
    for (const Staged& s : staged_)
        if (!s.staged.empty()) ::unlink(s.staged.c_str());
}

bool CliOutputs::refuse(const std::string& path, const std::string& reason)
{
    ctx.refuse("cannot write " + path + ": " + reason);
    return false;
}

bool CliOutputs::stage(const std::string& path,
                       const std::function<bool(const std::string& staged, std::string& error)>& write)
{
    std::string staged;
    std::string error;
    if (!freshName(path, ".part", true, staged, error)) return refuse(path, error);
    if (!write(staged, error)) {
        ::unlink(staged.c_str());
        return refuse(path, error);
    }
    staged_.push_back({path, staged});
    return true;
}

bool CliOutputs::series(const std::string& path, const RBOX& box, const LONGVECTOR& values, std::int32_t firstPoint)
{
    const std::int32_t count = std::clamp<std::int32_t>(box.NOPUNCT, 0, LONGVECTOR::HIGH + 1);
    // In a table the points before the first are empty fields (NaN).
    std::vector<double> padded(static_cast<std::size_t>(std::max<std::int32_t>(firstPoint, 0)),
                               std::numeric_limits<double>::quiet_NaN());
    padded.insert(padded.end(), &values[0], &values[0] + count);
    Component component{columnName(path), std::move(padded)};
    const bool staged = stage(path, [&](const std::string& stagedPath, std::string& error) {
        if (!writesDelimited(path)) return SAVEDATAVECTOR(box, values, stagedPath, error, ctx.digits);
        const trendex::DelimitedColumn column{component.name, component.values, 0};
        trendex::DelimitedFormat format;
        format.digits = ctx.digits > 0 ? ctx.digits : trendex::fourDecimals;
        if (path[path.size() - 3] == 't' || path[path.size() - 3] == 'T') format.separator = '\t';
        const trendex::Status written = trendex::writeDelimitedFile(
            stagedPath, ctx.axis, std::span<const trendex::DelimitedColumn>(&column, 1), format);
        error = written.message();
        return written.ok();
    });
    if (staged) components_.push_back(std::move(component));
    return staged;
}

std::string CliOutputs::columnName(const std::string& path) const
{
    for (const auto& option : ctx.options) {
        if (option.second != path) continue;
        if (option.first == "out") return "transformed";
        return option.first;
    }
    return "value";
}

bool CliOutputs::stageTable()
{
    std::vector<trendex::DelimitedColumn> columns;
    columns.push_back({ctx.dataName.empty() ? std::string("data") : ctx.dataName, ctx.data, 0});
    for (const Component& component : components_) columns.push_back({component.name, component.values, 0});
    return ownTable(columns);
}

bool CliOutputs::ownTable(std::span<const trendex::DelimitedColumn> columns)
{
    tableStaged_ = true;
    const std::string path = ctx.value("table");
    return stage(path, [&](const std::string& stagedPath, std::string& error) {
        trendex::DelimitedFormat format;
        format.digits = ctx.digits > 0 ? ctx.digits : trendex::fourDecimals;
        if (writesDelimited(path) && (path[path.size() - 3] == 't' || path[path.size() - 3] == 'T'))
            format.separator = '\t';
        const trendex::Status written = trendex::writeDelimitedFile(stagedPath, ctx.axis, columns, format);
        error = written.message();
        return written.ok();
    });
}

bool CliOutputs::points(const std::string& path, const POINTSVECTOR& values, int count)
{
    // A spectrum is not a series to read back: it keeps every digit unless
    // --digits asks for fewer.
    const int digits = ctx.digits > 0 ? ctx.digits : EXACTDIGITS;
    return stage(path, [&](const std::string& staged, std::string& error) {
        return SAVEPOINTS(values, count, staged, error, digits);
    });
}

bool CliOutputs::indexedValues(const std::string& path, const LONGVECTOR& values, std::int32_t count)
{
    const int digits = ctx.digits > 0 ? ctx.digits : EXACTDIGITS;
    return stage(path, [&](const std::string& staged, std::string& error) {
        std::string content, text;
        for (std::int32_t t = 0; t < count; ++t) {
            if (!FORMATVALUE(values[t], digits, text)) {
                error = "value " + INTEGERTOSTRING(t) + " is not a finite number";
                return false;
            }
            content += INTEGERTOSTRING(t) + ' ' + text + "\r\n";
        }
        return WRITETEXTFILEATOMICALLY(staged, content, error);
    });
}

int CliOutputs::commit()
{
    // The table of the data and the components, staged with the others.
    if (ctx.has("table") && !tableStaged_) {
        tableStaged_ = true;
        if (!stageTable()) return CLI_REFUSED;
    }
    std::vector<Replaced> replaced;
    for (std::size_t k = 0; k < staged_.size(); ++k) {
        const Staged& s = staged_[k];
        Replaced r{s.path, {}};
        std::string error;
        const mode_t mode = modeFor(s.path);
        bool placed = keepAside(s.path, r.aside, error);
        if (placed && (::chmod(s.staged.c_str(), mode) != 0 || ::rename(s.staged.c_str(), s.path.c_str()) != 0)) {
            error = std::strerror(errno);
            placed = false;
            // The file kept aside goes back (a link: the file never left).
            if (!r.aside.empty()) ::rename(r.aside.c_str(), s.path.c_str());
        }
        if (!placed) {
            putBack(replaced);
            refuse(s.path, error);
            return CLI_REFUSED;  // the destructor removes what is still staged
        }
        replaced.push_back(r);
        // In place: no longer the destructor's to remove.
        staged_[k].staged.clear();
    }
    for (const Replaced& r : replaced)
        if (!r.aside.empty()) ::unlink(r.aside.c_str());
    staged_.clear();
    return CLI_DONE;
}
