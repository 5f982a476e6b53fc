#pragma once
// Local key-value records: each record is one JSON object kept under a fixed
// name ("limits"), one file per record under the user's data directory.
// A save replaces the whole record at once (a temporary file of its own process,
// synced and renamed over the old one), so a crash leaves the old record or the
// new one, never a mix; a
// file that cannot be read as a JSON object is taken as no record and traced.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/net/json.h"

namespace rt {

class RecordStore {
public:
    virtual ~RecordStore() = default;
    // The record's fields, or nothing when there is none (or it is damaged).
    virtual std::optional<Json> load(const std::string& name) = 0;
    // Replaces the record with `fields` (a JSON object); false when it cannot be written.
    virtual bool save(const std::string& name, const Json& fields) = 0;
};

// Letters, digits, '_' and '-', 1 to 64 of them: record names are never paths.
bool isRecordName(const std::string& name);

// $XDG_DATA_HOME/hospital, else ~/.local/share/hospital.
std::filesystem::path userDataDir();

class FileRecordStore final : public RecordStore {
public:
    explicit FileRecordStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

    std::optional<Json> load(const std::string& name) override;
    bool save(const std::string& name, const Json& fields) override;

    std::filesystem::path pathOf(const std::string& name) const { return dir_ / (name + ".json"); }
    // Runs between writing the temporary file and renaming it (tests).
    void setBeforeRename(std::function<void()> hook) { beforeRename_ = std::move(hook); }

private:
    std::filesystem::path dir_;
    std::function<void()> beforeRename_;
};

// Records in memory, with every save kept in order (tests).
class MemoryRecordStore final : public RecordStore {
public:
    std::optional<Json> load(const std::string& name) override;
    bool save(const std::string& name, const Json& fields) override;

    const std::vector<std::pair<std::string, Json>>& saves() const { return saves_; }

private:
    std::map<std::string, Json> records_;
    std::vector<std::pair<std::string, Json>> saves_;
};

// The active store (files under userDataDir(), made on first use) and its
// replacement (tests; nullptr goes back to the files).
RecordStore& records();
void setRecords(std::unique_ptr<RecordStore> store);

}  // namespace rt
