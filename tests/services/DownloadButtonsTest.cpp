/*
 * Two ways to download extra scenes are tried against a local server: a single button tied to one
 * bundle, and a catalogue that builds its rows from a text list. Both store files in the device's
 * DLC folder, and what is found there decides whether a button downloads or opens its scene. The
 * widgets are placed from JSON, in which the scripts name their children, so those names have to
 * match. A second bootServices on the same player stands for a restart that keeps the files.
 */
#include "LoopbackServer.h"
#include "engine/widgets/Button.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace marvoni {
namespace {

class DownloadButtons : public testing::Test {
protected:
    void SetUp() override {
        for (const std::string name : {"Picnic", "Regatta"})
            web.put(name + ".zip", packBundle({{"extra/" + name + ".scene.json", R"({"objects": []})"}}));
        player.device.online = true;
        player.bootServices();
    }

    // The child "Busy" starts inactive and marks a running download, which is what the download
    // helper watches. The step at the end lets the button look at its file before a test goes on.
    void placeButton(const std::string& scene, const std::string& path, int x = 200) {
        player.place(R"({"name": ")" + scene + R"(", "at": [)" + std::to_string(x) +
                     R"(, 200], "Image": "ui/lock", "Button": {},
            "DLCButton": {"dlcUrl": ")" +
                     web.address(path) + R"(", "sceneName": ")" + scene + R"(", "loading": "Busy",
                          "availableImage": "ui/tick", "downloadImage": "ui/lock", "progressSlider": "Bar", "dlcText": "Words"},
            "children": [{"name": "Busy", "active": false}, {"name": "Bar", "Slider": {}}, {"name": "Words", "Text": ""}]})");
        player.step();
    }

    // "Row" and "Scene" are inactive templates, and the tests count their copies, named "Row
    // (copy)" and "Scene (copy)". One press of "List" refreshes both the rows and the scenes.
    void placeCatalogue() {
        player.place(R"({"DLCCatalog": {"dlcListUrl": ")" + web.address("list") + R"(", "dlcRootContainer": "Rows",
                "dlcRowTemplate": "Row", "sceneContainer": "Scenes", "sceneButtonTemplate": "Scene"}, "children": [
            {"name": "List", "at": [100, 50], "Image": "ui/star", "Button": {"onClick": ["DLCCatalog.ShowDLC", "DLCCatalog.ShowScenes"]}},
            {"name": "Rows", "at": [400, 300], "ListLayout": {"vertical": true}},
            {"name": "Scenes", "at": [900, 300], "ListLayout": {"vertical": true}},
            {"name": "Row", "active": false, "Image": "ui/card", "Text": "", "Slider": {}, "Button": {"onClick": "DLC.Download"},
             "DLC": {"nameText": ".", "backGround": ".", "progressBar": ".", "downloadButton": "."}},
            {"name": "Scene", "active": false, "Image": "ui/card", "Text": "", "Button": {}}]})");
    }

    bool eventually(const std::function<bool()>& condition) {
        // The short sleep gives the real transfer time to move on between the simulated steps.
        return player.waitUntil([&] { return usleep(2000), condition(); }, 120);
    }

    void download(const std::string& button) {
        player.tap(button);
        // "Busy" goes away after a failure as well as after a success, so the caller has to check
        // what came of it.
        ASSERT_TRUE(eventually([&] { return !player.object(button + "/Busy")->isActive(); }));
    }

    std::string fileOf(const std::string& name) { return player.device.directory + "/DLC/" + name; }

    LoopbackServer web{"http"};
    Player player;
};

TEST_F(DownloadButtons, AButtonDownloadsOnceAndFromThenOnOpensItsScene) {
    placeButton("Picnic", "Picnic.zip");
    placeButton("Regatta", "Regatta.zip", 600);
    EXPECT_TRUE(player.sees("Press The Download Button"));
    download("Picnic");
    download("Regatta");
    // The hint is still needed after the first download and goes only when neither button has
    // anything left to fetch.
    EXPECT_FALSE(player.sees("Press The Download Button"));
    player.tap("Picnic");
    EXPECT_EQ(sceneName(), "Picnic");

    player.bootServices();
    placeButton("Regatta", "Regatta.zip");
    player.tap("Regatta");
    EXPECT_EQ(sceneName(), "Regatta");
    // One request for each file: the tap after the restart opened the scene from the stored file.
    EXPECT_EQ(web.noted("requests"), "/Picnic.zip\n/Regatta.zip\n");
}

TEST_F(DownloadButtons, ABadFileNeverCountsAsDownloaded) {
    writeFile(fileOf("Picnic"), "half a bundle");
    placeButton("Picnic", "cut/Picnic.zip");
    // Placing the button is enough to remove the damaged file; nothing has been tapped yet. The
    // cut download that follows must not leave a file either.
    EXPECT_FALSE(isRegularFile(fileOf("Picnic")));
    download("Picnic");
    EXPECT_FALSE(isRegularFile(fileOf("Picnic")));
    EXPECT_TRUE(player.sees("Press The Download Button"));
}

TEST_F(DownloadButtons, LosingTheNetworkGivesTheButtonBack) {
    placeButton("Picnic", "slow/Picnic.zip");
    const auto button = player.object("Picnic")->get<Button>();
    player.tap("Picnic");
    player.device.online = false;
    player.wait(0.5f);
    // Half a second without a network is not yet taken as a failure. A second later the download
    // has been given up and the button can be pressed again.
    EXPECT_FALSE(button->interactable);
    player.wait(1);
    EXPECT_TRUE(button->interactable);
}

TEST_F(DownloadButtons, TheCatalogueListsOnlySafeEntriesAndOpensWhatWasDownloaded) {
    // Each entry is a name, the marker and an address. The list also has a carriage return, a
    // blank line, a line without the marker and a last line without a line break. Only the picnic
    // and the regatta get rows; an address ending in ".." or one that names a local file gets
    // none.
    web.put("list", "A picnic<url>" + web.address("Picnic.zip?key=a/b") + "\r\n\r\nno marker\n" + "Climber<url>" +
                        web.address("..") + "\nNameless<url>" + web.address("") +
                        "\nLocal<url>file:///etc/passwd\nA regatta<url>" + web.address("Regatta.zip"));
    placeCatalogue();
    // The list itself has to be fetched first, so "List" is pressed on every poll until the entry
    // shows. The count below would thus also reveal rows left over from an earlier press.
    ASSERT_TRUE(eventually([&] { return player.tap("List"), player.sees("A picnic"); }));
    ASSERT_EQ(player.objects("Row (copy)").size(), 2u);
    EXPECT_TRUE(player.objects("Scene (copy)").empty());

    player.tapText("A picnic");
    // The file is named after the address without its query, so the slash in "key=a/b" does not
    // count as part of the path.
    ASSERT_TRUE(eventually([&] { return isRegularFile(fileOf("Picnic.zip")); }));
    // Pressing "List" again rebuilds the view from what is stored: the picnic's row can no longer
    // be pressed, the regatta's still can, and the downloaded scene has a button of its own.
    player.tap("List");
    EXPECT_FALSE(player.objects("Row (copy)")[0]->get<Button>()->interactable);
    EXPECT_TRUE(player.objects("Row (copy)")[1]->get<Button>()->interactable);
    player.tapText("Picnic");
    EXPECT_EQ(sceneName(), "Picnic");
}

} // namespace
} // namespace marvoni
