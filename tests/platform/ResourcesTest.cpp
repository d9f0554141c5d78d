/*
 * Checks how game content is read through PhysicsFS from folders and zips. Bundles are mounted
 * from bytes in memory under a name, and may add files but not hide built-in ones. Content mounted
 * from a zip has to outlive changes to that zip on disk.
 */
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/PhysfsResources.h"
#include "platform/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace marvoni {
namespace {

TEST(Resources, ABundleAddsFilesWhileMountedButReplacesNone) {
    TemporaryDirectory home;
    writeFile(home / "content/art/coin.svg", "built in");
    writeFile(home / "secret", "outside");
    writeFile(home / "bundle/art/coin.svg", "replaced");
    writeFile(home / "bundle/Table 6.json", "hut");
    // The slash binds tighter than the plus, so the closing quote and the rest of the command
    // belong to the joined path. Zipping from inside the folder keeps "bundle/" out of the stored
    // names.
    ASSERT_EQ(std::system(("cd '" + home / "bundle' && zip -qr ../bundle.zip .").c_str()), 0);

    PhysfsResources resources({home / "content"});
    EXPECT_FALSE(resources.mountBundle("six", "not a zip"));
    const int before = resources.revision();
    ASSERT_TRUE(resources.mountBundle("six", *readFile(home / "bundle.zip")));
    EXPECT_NE(resources.revision(), before);
    // The coin lies in both places but is listed once, and a capital sorts before small letters.
    EXPECT_EQ(resources.files(), (std::vector<std::string>{"Table 6.json", "art/coin.svg"}));
    EXPECT_EQ(resources.read("Table 6.json"), "hut");
    EXPECT_EQ(resources.read("art/coin.svg"), "built in");
    EXPECT_EQ(resources.read("../secret"), std::nullopt);
    EXPECT_FALSE(resources.exists("art"));

    resources.unmountBundle("six");
    EXPECT_FALSE(resources.exists("Table 6.json"));
}

TEST(Resources, MissingContentIsAnErrorThatLeavesNothingBehind) {
    EXPECT_THROW(PhysfsResources({"/no/such/content"}), std::runtime_error);
    // PhysicsFS keeps one state for the whole process, so a mount left by the failed constructor
    // could show up here.
    EXPECT_TRUE(PhysfsResources().files().empty());
}

TEST(Resources, TheContentStaysAsItWasWhenItsZipIsRewrittenUnderTheRunningGame) {
    // A reinstall copies the new files over the old ones, in place: each is cut short, then filled anew.
    const auto rewriteInPlace = [](const std::string& path, const std::string& bytes) {
        // Truncating keeps the same file on disk, so a reader that still had it open would meet
        // the changed bytes.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    const std::string scene = "the grill " + std::string(200'000, '~');
    const std::map<std::string, std::string> newer = {{"a newer scene.json", std::string(300'000, '!')},
                                                      {"scene.json", "a newer grill"}};
    for (const std::string& rewritten : {packBundle(newer), std::string()}) {
        SCOPED_TRACE(rewritten.empty() ? "cut short" : "a newer build");
        TemporaryDirectory home;
        writeFile(home / "builtin.zip", packBundle({{"scene.json", scene}}));
        PhysfsResources resources({home / "builtin.zip"});
        rewriteInPlace(home / "builtin.zip", rewritten);
        EXPECT_TRUE(resources.read("scene.json") == scene) << "the scene that was mounted";
        EXPECT_EQ(resources.files(), std::vector<std::string>{"scene.json"});
    }
}

} // namespace
} // namespace marvoni
