/*
 * Moves a damaged save and its journal out of the way and back again, with chosen renames made to
 * fail, and checks where both files end up. Each case runs in a fresh folder. Failures are
 * injected through the rename function handed to setAside and putBack, while the other moves
 * really happen on disk. The words that tell a player where files lie are compared along with the
 * folder itself.
 */
#include "platform/SaveSetAside.h"
#include "platform/Files.h"
#include "platform/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace marvoni {
namespace {

/// The files of the folder, by name, with what they hold.
std::map<std::string, std::string> filesIn(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        found[entry.path().filename()] = readFile(entry.path()).value_or("unreadable");
    return found;
}

TEST(SaveSetAside, EachMoveIsCheckedAndWhatLiesAstrayIsNamed) {
    using Files = std::map<std::string, std::string>;
    const Files asFound = {{"save.db", "damaged"}, {"save.db-wal", "its journal"}};
    const Files aside = {{"save.db.damaged-1", "damaged"}, {"save.db.damaged-1-wal", "its journal"}};
    struct Case {
        std::string name;
        bool isPutBack;
        /// Where the moves that fail would have gone.
        std::set<std::string> failing;
        Files after;
        std::string words;
    };
    // The journal moves first in both directions, and moves back if the save cannot follow. For
    // example, when the moves to save.db.damaged-1 and then to save.db-wal fail, the journal has
    // already gone to save.db.damaged-1-wal and stays there, so the words must name that place.
    const Case cases[] = {
        {"set aside", false, {}, aside, ""},
        {"set aside, the journal's move failing", false, {"save.db.damaged-1-wal"}, asFound, ""},
        {"set aside, the save's move failing", false, {"save.db.damaged-1"}, asFound, ""},
        {"set aside, the save's move and the journal's move back failing",
         false,
         {"save.db.damaged-1", "save.db-wal"},
         {{"save.db", "damaged"}, {"save.db.damaged-1-wal", "its journal"}},
         "its journal lies at <folder>/save.db.damaged-1-wal"},
        {"put back", true, {}, asFound, ""},
        {"put back, the journal's move failing",
         true,
         {"save.db-wal"},
         aside,
         "it could not be put back, and lies at <folder>/save.db.damaged-1 with its journal at "
         "<folder>/save.db.damaged-1-wal"},
        {"put back, the save's move failing",
         true,
         {"save.db"},
         aside,
         "it could not be put back, and lies at <folder>/save.db.damaged-1 with its journal at "
         "<folder>/save.db.damaged-1-wal"},
        {"put back, the save's move and the journal's move back failing",
         true,
         {"save.db", "save.db.damaged-1-wal"},
         {{"save.db.damaged-1", "damaged"}, {"save.db-wal", "its journal"}},
         "it could not be put back, and lies at <folder>/save.db.damaged-1, its journal lies at "
         "<folder>/save.db-wal"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TemporaryDirectory folder;
        const std::string file = folder / "save.db";
        writeFile(file, "damaged");
        writeFile(file + "-wal", "its journal");
        const Rename failingOnes = [&](const std::string& from, const std::string& to) {
            // A move is picked out by the name it goes to, so the journal's way out and its way
            // back can fail separately.
            if (each.failing.contains(std::filesystem::path(to).filename()))
                return std::make_error_code(std::errc::permission_denied);
            return renameOnDisk(from, to);
        };
        std::string words;
        if (each.isPutBack) {
            // This move uses the real rename, so only the way back meets the failures.
            const std::string copy = setAside(file);
            // What was begun in its place, and could not be kept.
            writeFile(file, "new");
            writeFile(file + "-wal", "new journal");
            words = putBack(copy, file, failingOnes);
        } else {
            try {
                EXPECT_EQ(setAside(file, failingOnes), file + ".damaged-1");
            } catch (const SetAsideFailed& failure) {
                EXPECT_EQ(failure.code(), std::errc::permission_denied);
                // These words stay empty when the journal got back beside the save, as nothing
                // then lies astray.
                words = failure.astray;
            }
        }
        std::string expected = each.words;
        for (std::size_t at; (at = expected.find("<folder>")) != std::string::npos;)
            expected.replace(at, 8, folder.path());
        EXPECT_EQ(words, expected);
        // The whole folder is compared, so the new save and its journal must be gone too, even
        // where the old one could not be put back.
        EXPECT_EQ(filesIn(folder.path()), each.after);
    }
}

} // namespace
} // namespace marvoni
