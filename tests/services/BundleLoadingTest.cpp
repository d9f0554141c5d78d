/*
 * A loader fetches scene bundles from a small local server, caches them on the simulated device
 * and makes their scenes available. The tests change the links, the network, the memory or the
 * cache files, ask for a table by index and then look at the loaded flags, the cache and the
 * server's list of requests. Index 0 stands for Table 6 and index 1 for Table 7. The transfers run
 * in real time while the game's clock is simulated, so waiting loops sleep a little on each poll.
 */
#include "LoopbackServer.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/network/Download.h"
#include "playtest/Player.h"
#include "services/bundles/AssetsLoadingScript.h"
#include "services/bundles/BundleFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace marvoni {
namespace {

// The scene file is empty apart from its list of objects; its name is what tells one bundle from
// another.
std::string bundleOf(const std::string& scene) {
    return packBundle({{"far/" + scene + ".scene.json", R"({"objects": []})"}});
}

class BundleLoading : public testing::Test {
protected:
    void SetUp() override {
        web.put("six", bundleOf("Table 6"));
        web.put("seven", bundleOf("Table 7"));
        web.put("event", bundleOf("Event 2"));
        player.device.online = true;
        restart();
    }

    void restart() {
        player.bootServices();
        // The links are set again after every boot, so that the loader asks the local server.
        loader().highQualityTableLinks = {web.address("six"), web.address("seven")};
        loader().lowQualityTableLinks = {web.address("low/six")};
        loader().highQualityLevelMapLinks[3] = web.address("event");
    }

    // The instance is looked up on every use and not kept, because restart boots the services
    // again.
    AssetsLoadingScript& loader() { return *AssetsLoadingScript::instance; }
    bool isLoaded(int table) { return loader().isDownloadedSpecificTableBundle[table]; }
    bool hasFailed() { return loader().failureDialogue->isShown(); }
    std::string cacheFile() { return player.device.directory + "/bundles/table6.zip"; }

    void waitForTheOutcome() {
        // Either the loading canvas closes or the failure dialogue opens, so callers must still
        // check which it was. A failed assertion leaves only this helper, and the test goes on.
        ASSERT_TRUE(
            player.waitUntil([&] { return usleep(2000), !loader().DLC_canvas->isActive() || hasFailed(); }, 120));
    }

    void loadTable(int index) {
        loader().LoadTableDLCButton(index);
        waitForTheOutcome();
    }

    // The server is declared before the player and is therefore destroyed after it.
    LoopbackServer web{"http"};
    Player player{{.asShipped = true}};
};

TEST_F(BundleLoading, EachBundleIsDownloadedOnceAndOneOfAKindStaysLoaded) {
    EXPECT_FALSE(sceneExists("Table 6"));
    // There is no wait here, so the request for the second table arrives while the first is still
    // loading, and it is Table 6 that gets loaded.
    loader().LoadTableDLCButton(0);
    loadTable(1);
    EXPECT_TRUE(isLoaded(0) && sceneExists("Table 6")) << "the second request is refused";

    loadTable(1);
    EXPECT_TRUE(isLoaded(1) && sceneExists("Table 7"));
    EXPECT_FALSE(isLoaded(0) || sceneExists("Table 6"));

    player.device.online = false;
    restart();
    loadTable(0);
    EXPECT_TRUE(isLoaded(0));
    // Table 6 was loaded twice but requested once: the second time the network was off and it came
    // from the cache.
    EXPECT_EQ(web.noted("requests"), "/six\n/seven\n");
}

TEST_F(BundleLoading, LittleMemoryGetsTheLowQuality) {
    // The two values lie on either side of the limit: 2000 still gets the low quality and 2001 the
    // high one.
    for (const int memory : {2000, 2001}) {
        player.device.memory = memory;
        // Both qualities use the same cache file, so without removing it the second round would
        // not download anything.
        removeFile(cacheFile());
        loadTable(0);
    }
    EXPECT_EQ(web.noted("requests"), "/low/six\n/six\n");
}

TEST_F(BundleLoading, ANewVersionOrNewContentWipesTheCacheAndNothingElse) {
    const std::string precious = player.device.directory + "/elsewhere/precious";
    writeFile(precious, "mine");
    loadTable(0);
    // The link sits inside the cache and leads to the folder with the precious file. Wiping must
    // remove the link without following it. The cache folder has to exist first, which the load
    // above sees to.
    std::filesystem::create_directory_symlink("../elsewhere", player.device.directory + "/bundles/link");

    player.device.versionText = "next";
    restart();
    EXPECT_FALSE(isRegularFile(cacheFile()));
    EXPECT_EQ(readFile(precious), "mine");

    loadTable(0);
    ASSERT_TRUE(isRegularFile(cacheFile()));
    // This time the version stays the same and only the digest of the content changes, which must
    // wipe the cache as well.
    player.addFile(contentDigestFile, "rebuilt");
    restart();
    EXPECT_FALSE(isRegularFile(cacheFile()));
}

TEST_F(BundleLoading, ABadDownloadLeavesNothingBehindAndOffersARetry) {
    web.put("page", "<html>Please log in</html>");
    // In turn: a missing file, a cut one, a web page, an intact bundle with the wrong scene, and a
    // server that cannot be reached.
    for (const std::string& address : {web.address("absent"), web.address("cut/six"), web.address("page"),
                                       web.address("seven"), std::string("http://127.0.0.1:1/six")}) {
        loader().highQualityTableLinks[0] = address;
        loadTable(0);
        EXPECT_TRUE(hasFailed()) << address;
        EXPECT_FALSE(isLoaded(0) || isRegularFile(cacheFile())) << address;
        player.tap("Give up");
        EXPECT_FALSE(loader().DLC_canvas->isShown());
    }

    loader().highQualityTableLinks[0] = web.address("late");
    loadTable(0);
    // The file appears only after the first attempt has failed, so Retry has to ask the server
    // again at the same address.
    web.put("late", bundleOf("Table 6"));
    player.tap("Retry");
    waitForTheOutcome();
    EXPECT_TRUE(isLoaded(0));
}

TEST_F(BundleLoading, OnlyTheBundleThatWasAskedForIsEverWritten) {
    // The refused bundle comes first, when no cache file exists yet, so a file found afterwards
    // could only have been written by mistake.
    for (const auto& [path, written] : {std::pair{"seven", false}, {"six", true}}) {
        Download download(web.address(path));
        while (!download.poll())
            usleep(500);
        EXPECT_EQ(storeBundle(download, cacheFile(), "Table 6"), written) << path;
        EXPECT_EQ(isRegularFile(cacheFile()), written) << path;
    }
}

TEST_F(BundleLoading, ADamagedCacheFileIsFetchedOnceMore) {
    writeFile(cacheFile(), bundleOf("Table 6").substr(0, 60));
    loadTable(0);
    EXPECT_TRUE(isLoaded(0));
    // This relies on packBundle giving the same bytes for the same input.
    EXPECT_TRUE(readFile(cacheFile()) == bundleOf("Table 6"));
}

TEST_F(BundleLoading, WithoutANetworkItWaitsForOne) {
    player.device.online = false;
    loader().LoadTableDLCButton(0);
    player.wait(9);
    EXPECT_TRUE(player.sees("Connect to Internet for Downloading Game Assets"));
    EXPECT_EQ(web.noted("requests"), "");
    player.device.online = true;
    // Nothing is tapped again: the waiting request carries on by itself once there is a network.
    waitForTheOutcome();
    EXPECT_TRUE(isLoaded(0));
}

TEST_F(BundleLoading, LosingTheNetworkHalfwayCachesNothing) {
    loader().highQualityTableLinks[0] = web.address("slow/six");
    loader().LoadTableDLCButton(0);
    // The network may go only after the server has noted the request, or the download would never
    // have begun.
    ASSERT_TRUE(player.waitUntil([&] { return usleep(2000), !web.noted("requests").empty(); }, 120));
    player.device.online = false;
    player.wait(1);
    player.tap("Stop waiting");
    EXPECT_FALSE(loader().DLC_canvas->isShown() || isLoaded(0) || isRegularFile(cacheFile()));
}

TEST_F(BundleLoading, TheLoadingSceneUnloadsEverythingAndOpensItsMapOrGivesUpToTheMenu) {
    player.save().setString("backToLevelName", "Event 2");
    loadTable(0);
    player.open("Loading Scene");
    waitForTheOutcome();
    player.step();
    EXPECT_EQ(sceneName(), "Event 2");
    EXPECT_FALSE(isLoaded(0));

    player.save().setString("backToLevelName", "Level Map Table 11");
    // This map uses link 0, while Event 2 used link 3. Going back must also clear the pending
    // request and leave the earlier map unloaded.
    loader().highQualityLevelMapLinks[0] = web.address("absent");
    player.open("Loading Scene");
    waitForTheOutcome();
    player.back();
    EXPECT_EQ(sceneName(), "Main Menu");
    EXPECT_FALSE(loader().isLevelMapNeedToLoad || loader().isDownloadedSpecificLevelMapBundle[3]);
}

} // namespace
} // namespace marvoni
