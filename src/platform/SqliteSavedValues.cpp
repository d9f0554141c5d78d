#include "platform/SqliteSavedValues.h"

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/SaveSetAside.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace marvoni {
namespace fs = std::filesystem;

namespace {

struct SqliteError : std::runtime_error {
    int code;

    SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}
    bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    /// In words for the player.
    std::string plainly() const {
        switch (code) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
            return "the save is read-only";
        case SQLITE_IOERR:
            return "the disk reports an error";
        case SQLITE_PERM:
            return "the game is not allowed to write to its save";
        default:
            return what();
        }
    }
};

/// Why no save can be kept at `file`, in words for the player: what stands in the way, or else `otherwise`.
std::string whyNoSave(const fs::path& file, const std::string& otherwise) {
    std::error_code ignored;
    const fs::path folder = file.parent_path();
    if (fs::is_directory(file, ignored))
        return "there is a folder in its place";
    if (fs::is_symlink(file, ignored) && !fs::exists(file, ignored))
        return "it is a link to " + fs::read_symlink(file, ignored).string() + ", which is not there";
    if (!fs::is_directory(folder, ignored))
        return "its folder cannot be made";
    if (access(folder.c_str(), W_OK) != 0)
        return errno == EROFS ? "the disk is read-only" : "the game may not write in its folder";
    if (fs::exists(file, ignored) && access(file.c_str(), W_OK) != 0)
        return errno == EROFS ? "the disk is read-only" : "the file is read-only";
    return otherwise;
}

std::string cannotOpen(const std::string& file, const std::string& reason) {
    return "Marvoni cannot open its save at " + file + ": " + reason + ".";
}

/// Why a folder cannot be made at `path`, which mkdir answered with `error`, in words for the player.
std::string whyNoFolder(const fs::path& path, int error) {
    std::error_code ignored;
    switch (error) {
    case EEXIST:
    case ENOTDIR:
        if (fs::is_symlink(path, ignored))
            return path.string() + " is a link to " + fs::read_symlink(path, ignored).string() + ", which is not there";
        return "there is a file at " + path.string();
    case EACCES:
    case EPERM:
        return "the game may not write in " + path.parent_path().string();
    case EROFS:
        return "the disk is read-only";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    default:
        std::string words = std::generic_category().message(error);
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
        return words;
    }
}

/// Removes those folders that are empty, innermost first.
void removeFolders(const std::vector<fs::path>& folders) {
    std::error_code ignored;
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        fs::remove(*folder, ignored);
}

/// Makes the folder and any missing above it, each for this user alone as the system's own are, and answers those
/// that it made, outermost first. Throws SaveRefused, with none of them left, when one cannot be made.
std::vector<fs::path> makeFolder(const fs::path& folder, const std::string& file) {
    std::vector<fs::path> made;
    fs::path path;
    for (const fs::path& part : folder) {
        path /= part;
        if (part.empty())
            continue;
        if (mkdir(path.c_str(), 0700) == 0) {
            made.push_back(path);
            continue;
        }
        const int error = errno;
        std::error_code ignored;
        if (error == EEXIST && fs::is_directory(path, ignored))
            continue;
        removeFolders(made);
        throw SaveRefused(cannotOpen(file, "its folder cannot be made, as " + whyNoFolder(path, error)));
    }
    return made;
}

constexpr const char* alreadyRunning = "Marvoni is already running.";
/// A program that reads the save, such as a backup, may be about to let go of it: so long is waited for it.
constexpr int millisecondsForAReader = 2000;
/// Where a damaged save that was set aside lies, and whether what it held was carried over: kept in the new save
/// until the player has been told, so that a start that fails before it can show anything tells nothing too soon.
const std::string damagedCopyKey = "DamagedSaveKeptAt";
const std::string damagedCarriedOverKey = "DamagedSaveCarriedOver";

/// The save's file, and those that SQLite may keep beside it.
constexpr const char* saveFiles[] = {"", "-wal", "-shm", "-journal"};

/// Which of the save's files are there, so that those that an attempt leaves behind can go again.
class FilesFound {
public:
    explicit FilesFound(std::string file) : file(std::move(file)) {
        std::error_code ignored;
        for (const char* suffix : saveFiles)
            if (fs::exists(fs::symlink_status(this->file + suffix, ignored)))
                found.insert(suffix);
    }

    void removeTheRest() const {
        for (const char* suffix : saveFiles)
            if (!found.contains(suffix))
                removeFile(file + suffix);
    }

private:
    std::string file;
    std::unordered_set<std::string> found;
};

} // namespace

/// Held on the data folder for as long as the game has its save open. SQLite's own locks keep out every other program
/// too, so this is what tells a second copy of the game from, say, a backup that is reading the save.
class SqliteSavedValues::CopyLock {
public:
    /// Throws SaveInUse when another copy of the game holds it.
    explicit CopyLock(const std::string& folder)
        : descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return;
        const int error = errno;
        ::close(std::exchange(descriptor, -1));
        if (error == EWOULDBLOCK)
            throw SaveInUse(alreadyRunning);
    }
    ~CopyLock() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;

    /// Whether this copy holds it. Where the disk has no such locks, nothing tells the two apart.
    bool isHeld() const { return descriptor >= 0; }

private:
    int descriptor;
};

/// The open file. It holds SQLite's exclusive lock for as long as it lives, which keeps every other program out.
class SqliteSavedValues::Database {
public:
    using Values = std::unordered_map<std::string, Value>;

    Database(const std::string& file, Values& loaded) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, millisecondsForAReader);

        // Until the file has proved sound, closing it must not write to it.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "BEGIN EXCLUSIVE;"
            "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;"
            "COMMIT");
        store = prepare("INSERT OR REPLACE INTO saved (key, value) VALUES (?1, ?2)");
        erase = prepare("DELETE FROM saved WHERE key = ?1");
        loaded = readAll();
        checkStructure(file);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // The lock is held from now on, so nobody else is waited for; a write that found it taken would stall play.
        sqlite3_busy_timeout(opened, 0);
    }

    void write(const std::unordered_set<std::string>& keys, const Values& values) {
        try {
            run("BEGIN");
            for (const std::string& key : keys) {
                const auto found = values.find(key);
                writeOne(key, found == values.end() ? nullptr : &found->second);
            }
            run("COMMIT");
        } catch (const SqliteError&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    int check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw SqliteError(result, sqlite3_errmsg(connection.get()));
        return result;
    }

    void run(const char* sql) { check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    Values readAll() {
        const Statement rows = prepare("SELECT key, value FROM saved");
        const auto text = [&](int column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(rows.get(), column)) : std::string();
        };
        Values read;
        while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER)
                read[text(0)] = sqlite3_column_int(rows.get(), 1);
            else
                read[text(0)] = text(1);
        }
        return read;
    }

    /// Some damage leaves every value readable, and shows only in the writes that fail or go astray afterwards.
    void checkStructure(const std::string& file) {
        if (sqlite3_db_readonly(connection.get(), "main") == 1 && access(file.c_str(), W_OK) == 0)
            throw SqliteError(SQLITE_CORRUPT, "its header forbids writing");
        const Statement verdict = prepare("SELECT 1 FROM pragma_integrity_check(1) WHERE integrity_check = 'ok'");
        if (check(sqlite3_step(verdict.get())) != SQLITE_ROW)
            throw SqliteError(SQLITE_CORRUPT, "its structure is damaged");
    }

    void writeOne(const std::string& key, const Value* value) {
        sqlite3_stmt* statement = value ? store.get() : erase.get();
        const auto bindText = [&](int index, const std::string& text) {
            check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
        };
        bindText(1, key);
        if (const int* number = std::get_if<int>(value))
            check(sqlite3_bind_int(statement, 2, *number));
        else if (const auto* text = std::get_if<std::string>(value))
            bindText(2, *text);
        sqlite3_step(statement);
        check(sqlite3_reset(statement));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
    Statement store{nullptr, sqlite3_finalize};
    Statement erase{nullptr, sqlite3_finalize};
};

SqliteSavedValues::SqliteSavedValues(const std::string& directory) {
    const std::string file = directory + "/save.db";
    const std::vector<fs::path> made = makeFolder(directory, file);
    const FilesFound found(file);
    lock = std::make_unique<CopyLock>(directory);
    try {
        open(file);
    } catch (const SaveInUse&) {
        throw;
    } catch (const SaveRefused&) {
        // The player finds the folder as it was, without the empty files and folders of the attempt.
        database.reset();
        found.removeTheRest();
        removeFolders(made);
        throw;
    }
}

void SqliteSavedValues::open(const std::string& file) {
    std::string damage;
    std::string aside;
    try {
        database = std::make_unique<Database>(file, values);
        return;
    } catch (const SqliteError& error) {
        if (error.code == SQLITE_BUSY)
            throw SaveInUse(lock->isHeld() ? cannotOpen(file, "another program has it open, such as a backup or a "
                                                              "sync tool") +
                                                 " Close that program, then start Marvoni again."
                                           : alreadyRunning);
        if (!error.meansDamage())
            throw SaveRefused(cannotOpen(file, whyNoSave(file, error.plainly())));
        try {
            aside = setAside(file);
        } catch (const SetAsideFailed& failure) {
            const std::string why = whyNoSave(file, failure.code().message());
            const std::string astray = failure.astray.empty() ? "" : "; " + failure.astray;
            throw SaveRefused(cannotOpen(file, "it is damaged, and cannot be set aside as " + why + astray));
        }
        damage = error.what();
    }
    Database::Values none;
    try {
        database = std::make_unique<Database>(file, none);
    } catch (const SqliteError& error) {
        const std::string why = whyNoSave(file, error.plainly());
        const std::string astray = putBack(aside, file);
        throw SaveRefused(cannotOpen(file, "it is damaged, and a new one cannot be begun as " + why +
                                               (astray.empty() ? "" : "; " + astray)));
    }
    logWarning("the save is damaged (" + damage + "); it is kept as " + aside);
    keepRecordOfDamage(aside);
    // If it could be read to its end nonetheless, the player keeps what it held.
    for (const auto& [key, value] : values)
        changed.insert(key);
    commit();
}

void SqliteSavedValues::keepRecordOfDamage(const std::string& aside) {
    // A record carried over from the damaged save, of one before it that was never told, gives way to this one.
    values.erase(damagedCopyKey);
    values.erase(damagedCarriedOverKey);
    const bool isCarriedOver = !values.empty();
    values[damagedCopyKey] = aside;
    values[damagedCarriedOverKey] = isCarriedOver ? 1 : 0;
}

std::optional<DamagedSave> SqliteSavedValues::damagedSave() const {
    const std::optional<std::string> copy = findString(damagedCopyKey);
    if (!copy)
        return std::nullopt;
    return DamagedSave{*copy, getInt(damagedCarriedOverKey) == 1};
}

void SqliteSavedValues::forgetDamagedSave() {
    remove(damagedCopyKey);
    remove(damagedCarriedOverKey);
}

SqliteSavedValues::~SqliteSavedValues() = default;

bool SqliteSavedValues::has(const std::string& key) const {
    return values.contains(key);
}

template <class T>
std::optional<T> SqliteSavedValues::find(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<T>(found->second))
        return std::nullopt;
    return std::get<T>(found->second);
}

std::optional<int> SqliteSavedValues::findInt(const std::string& key) const {
    return find<int>(key);
}

std::optional<std::string> SqliteSavedValues::findString(const std::string& key) const {
    return find<std::string>(key);
}

void SqliteSavedValues::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values.try_emplace(key);
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    changed.insert(key);
}

void SqliteSavedValues::setInt(const std::string& key, int value) {
    set(key, value);
}

void SqliteSavedValues::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void SqliteSavedValues::remove(const std::string& key) {
    if (values.erase(key))
        changed.insert(key);
}

bool SqliteSavedValues::commit() {
    if (changed.empty())
        return true;
    try {
        database->write(changed, values);
        changed.clear();
        trouble.clear();
    } catch (const SqliteError& error) {
        if (trouble.empty())
            logWarning(std::string("the save cannot be written, and will be tried again: ") + error.what());
        trouble = error.plainly();
    }
    return trouble.empty();
}

} // namespace marvoni
