/*
 * Stores JSON objects by name, either in files or in memory, behind one process-wide active store.
 * Names are checked before a file path is built from them. A file save writes and syncs a
 * temporary file, renames it over the record, then syncs the directory; this order is what keeps
 * the old record intact until the new one is complete. Failures are traced and returned as nothing
 * or false, so callers need no exception handling for a damaged or unwritable record.
 */
#include "runtime/storage/records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/base/trace.h"

namespace rt {
namespace {

// 1048576 bytes; load() accepts a file of exactly this size and takes a larger one as no record.
constexpr std::size_t kMaxRecordBytes = 1 << 20;

void traceRecord(const std::string& name, const std::string& what) {
    trace("[storage] record " + name + ": " + what);
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // write() may take only part of the data or be interrupted by a signal, so the loop goes
        // on from what was accepted.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename lives in the directory, so it needs its own sync to survive a power loss. Failure is
// ignored: the record is already in place.
void syncDir(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A static inside the function is made on first call, so use during static initialisation of other
// code finds it ready.
std::unique_ptr<RecordStore>& active() {
    static std::unique_ptr<RecordStore> s;
    return s;
}

}  // namespace

bool isRecordName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // Without '/' and '.', a name can neither leave the directory nor match a temporary file,
    // whose name starts with a dot. The cast matters because isalnum is undefined for negative
    // char values.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

std::filesystem::path userDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored: "data" falls through to HOME. With HOME unset or empty the path
    // starts at the working directory.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "hospital";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "hospital";
}

std::optional<Json> FileRecordStore::load(const std::string& name) {
    if (!isRecordName(name)) {
        traceRecord(name, "not a record name");
        return std::nullopt;
    }
    const auto path = pathOf(name);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // A missing file is the normal first run and stays silent; other failures, such as a
        // symbolic link refused by O_NOFOLLOW, are traced.
        if (errno != ENOENT) traceRecord(name, std::string("cannot be read: ") + std::strerror(errno));
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    // Checked on the open descriptor, so the file tested is the one read even if the path is
    // replaced meanwhile.
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && static_cast<std::size_t>(st.st_size) <= kMaxRecordBytes) {
        text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // If the file shrank or a read failed, only the bytes received go to the parser.
        text.resize(done);
    }
    ::close(fd);
    if (!regular || static_cast<std::size_t>(st.st_size) > kMaxRecordBytes) {
        traceRecord(name, "damaged (not a small regular file), taken as none");
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> j = parseJsonObject(text, &error);
    if (!j) traceRecord(name, "damaged (" + error + "), taken as none");
    return j;
}

bool FileRecordStore::save(const std::string& name, const Json& fields) {
    if (!isRecordName(name) || !fields.is_object()) {
        traceRecord(name, "refused: not a record name or not an object");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    std::string text;
    // Serialised before the temporary file is opened, so an exception leaves the old record
    // untouched.
    try {
        text = fields.dump();
    } catch (const Json::exception& e) {
        traceRecord(name, std::string("cannot be written: ") + e.what());
        return false;
    }
    const auto path = pathOf(name);
    // A temporary file of this process alone: two running copies never write into one.
    const auto temp = dir_ / ("." + name + ".json." + std::to_string(::getpid()) + ".tmp");
    ::unlink(temp.c_str());  // left by an earlier process of the same number that was killed
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        traceRecord(name, std::string("cannot be written: ") + std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    // close() comes first in the condition so that it runs even after a failed write; its own
    // failure also fails the save.
    ok = ::close(fd) == 0 && ok;
    if (ok && beforeRename_) beforeRename_();
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        traceRecord(name, std::string("cannot be written: ") + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncDir(dir_);
    return true;
}

std::optional<Json> MemoryRecordStore::load(const std::string& name) {
    auto it = records_.find(name);
    // Names are not checked here: save() admits only valid ones, so a bad name is simply not
    // found.
    if (it == records_.end()) return std::nullopt;
    return it->second;
}

bool MemoryRecordStore::save(const std::string& name, const Json& fields) {
    if (!isRecordName(name) || !fields.is_object()) return false;
    records_[name] = fields;
    saves_.emplace_back(name, fields);
    return true;
}

RecordStore& records() {
    if (!active()) active() = std::make_unique<FileRecordStore>(userDataDir());
    return *active();
}

void setRecords(std::unique_ptr<RecordStore> store) {
    // The previous store is destroyed here, so a reference from records() must not be kept across
    // this call.
    active() = std::move(store);
}

}  // namespace rt
