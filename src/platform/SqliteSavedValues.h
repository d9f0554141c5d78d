// The player's save: held in memory, and written to one SQLite file a whole frame's changes at a time.
#pragma once

#include "engine/host/Host.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

namespace marvoni {

/// The save cannot be used, for the reason it gives in words for the player, who is told before the game exits.
class SaveRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another copy of the game, or another program, has this save open. Its files are left as they are, in use.
class SaveInUse : public SaveRefused {
public:
    using SaveRefused::SaveRefused;
};

class SqliteSavedValues : public SavedValues {
public:
    /// Opens the save in `directory`, creating both if need be. A damaged file is set aside and a new one begun.
    /// Throws SaveInUse, or SaveRefused when no save can be kept there. Either way, the folder is left as it was.
    explicit SqliteSavedValues(const std::string& directory);
    ~SqliteSavedValues() override;

    bool has(const std::string& key) const override;
    std::optional<int> findInt(const std::string& key) const override;
    std::optional<std::string> findString(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setString(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    bool commit() override;
    std::string writeTrouble() const override { return trouble; }
    std::optional<DamagedSave> damagedSave() const override;
    void forgetDamagedSave() override;

private:
    using Value = std::variant<int, std::string>;
    class CopyLock;
    class Database;

    /// Opens the file, setting it aside if it is damaged. Throws as the constructor does.
    void open(const std::string& file);
    void keepRecordOfDamage(const std::string& aside);
    template <class T>
    std::optional<T> find(const std::string& key) const;
    void set(const std::string& key, Value value);

    /// Let go of only once the database is closed.
    std::unique_ptr<CopyLock> lock;
    std::unique_ptr<Database> database;
    std::unordered_map<std::string, Value> values;
    std::unordered_set<std::string> changed;
    /// Why the last write failed, while its changes wait.
    std::string trouble;
};

} // namespace marvoni
