/*
 * Draws small scenes and checks the result by the colour of chosen pixels. A Screenshot holds the
 * frame at the moment it is made, so each test changes the scene or lets time pass first and then
 * takes a new one. Its letters stand for colours, with a dot where nothing was drawn, and extentOf
 * gives the bounds of one colour. The letterbox test builds its own Player for each case, because
 * the window size is fixed at construction.
 */
#include "engine/EngineTest.h"
#include "engine/Screenshot.h"
#include "engine/effects/Trail.h"
#include "engine/widgets/Text.h"

namespace marvoni {
namespace {

using Drawn = EngineTest;

TEST_F(Drawn, FillsSlicesTintsAndClipsCoverWhatTheyShould) {
    player.addFile("test/art/tile.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#f00"/>
                                           <rect x="10" y="10" width="80" height="80" fill="#fff"/></svg>)");
    open(R"({"at": [100, 100], "Image": {"picture": "tile", "fill": "clockwise", "fillAmount": 0.375}},
            {"at": [300, 100], "Image": {"picture": "tile", "fill": "up", "fillAmount": 0.3, "colour": "#00ff00"}},
            {"at": [700, 100], "size": [400, 100], "Image": {"picture": "tile", "slice": 20}},
            {"at": [100, 400], "size": [50, 50], "ScrollView": "Wide",
             "children": [{"name": "Wide", "size": [500, 500], "Image": {"solid": true, "colour": "#0000ff"}}]})");
    const Screenshot shot(player);
    // The clockwise fill starts at the top, and 0.375 of a turn is 135 degrees. Seen from the
    // centre (100, 100), the first two points lie at about 45 and 108 degrees and are covered; the
    // other two, at about 162 and 315, are not.
    EXPECT_EQ((std::string{shot.at(120, 80), shot.at(130, 110), shot.at(110, 130), shot.at(80, 80)}), "WW..");
    // The picture spans y from 250 less 200 to 150, and filling 0.3 of it upwards covers 120 to
    // 150. Green times the white middle stays green.
    EXPECT_EQ((std::string{shot.at(300, 110), shot.at(300, 130)}), ".G");
    // The box spans x from 500 to 900. Slicing keeps the red edge 10 pixels wide; plain stretching
    // by four would make it 40 wide and turn 515 red.
    EXPECT_EQ((std::string{shot.at(505, 100), shot.at(515, 100), shot.at(895, 100)}), "RWR");
    // The extent runs from the first pixel to the last, so 50 clipped pixels measure 49.
    EXPECT_EQ(shot.extentOf('B').size(), (Vec2{49, 49}));
}

TEST_F(Drawn, TextWrapsAndShrinksIntoItsBox) {
    open(R"({"at": [400, 300], "size": [200, 90], "Text": {"size": 60, "wrap": true, "colour": "#00ff00"}})");
    // The second text has no space to wrap at, so a single line of it could not reach the height
    // asked for below: it has to be broken inside the word.
    const std::string texts[] = {"Far too many words for so small a box as this one", std::string(120, 'o')};
    for (const std::string& text : texts) {
        findFirst<Text>()->text = text;
        const Rect ink = Screenshot(player).extentOf('G');
        // The box covers (300, 255) to (500, 345), and two pixels of slack are allowed on each
        // side. Cutting the ink to that area must not make it smaller.
        EXPECT_EQ(ink.intersection({{298, 253}, {502, 347}}).size(), ink.size()) << text;
        // The lower bounds catch text that fits only because it was shrunk far more than
        // necessary.
        EXPECT_GT(ink.size().x, 140) << text;
        EXPECT_GT(ink.size().y, 55) << text;
    }
}

TEST_F(Drawn, ALaterSiblingCoversAnEarlierOneAndAChildItsParent) {
    open(R"({"name": "Red", "at": [200, 200], "size": [100, 100], "Image": {"solid": true, "colour": "#ff0000"}},
            {"name": "Green", "at": [250, 200], "size": [100, 100], "Image": {"solid": true, "colour": "#00ff00"},
             "children": [{"at": [50, 0], "size": [100, 100], "Image": {"solid": true, "colour": "#0000ff"}}]})");
    const Screenshot before(player);
    // Red covers x from 150 to 250, Green 200 to 300 and the blue child 250 to 350, so the second
    // and third points lie in the two overlaps.
    EXPECT_EQ((std::string{before.at(175, 200), before.at(225, 200), before.at(290, 200)}), "RGB");
    // Index 1 is the last place here, so Red moves over Green. The blue point stays, as Red ends
    // at 250.
    player.object("Red")->setSiblingIndex(1);
    const Screenshot after(player);
    EXPECT_EQ((std::string{after.at(175, 200), after.at(225, 200), after.at(290, 200)}), "RRB");
}

TEST_F(Drawn, ABurstOfParticlesAndATrailFadeAway) {
    player.addFile("test/art/dot.svg",
                   R"(<svg width="20" height="20"><rect width="20" height="20" fill="#fff"/></svg>)");
    open(R"({"name": "Burst", "at": [300, 300], "active": false,
             "Particles": {"pictures": ["dot"], "count": 5, "seconds": 1, "speed": [0, 0], "colour": "#ff0000"}},
            {"name": "Comet", "at": [600, 300], "Trail": {"colour": "#00ff00", "width": 30, "seconds": 0.3}})");
    player.object("Burst")->show();
    const auto comet = player.object("Comet");
    findFirst<Trail>()->moveTo(comet, {1000, 300}, 1).ease(Ease::linear);
    player.wait(0.4f);
    const Screenshot starting(player); // the trail marks where its object was at each drawn frame
    player.wait(0.1f);
    const Screenshot moving(player);
    // The comet covers 400 pixels a second, so the two shots mark it at 760 and 800. The point 780
    // lies between these marks, while 700 was passed before any frame was drawn. The particles
    // have no speed and stay where they started.
    EXPECT_EQ((std::string{moving.at(300, 300), moving.at(780, 300), moving.at(700, 300)}), "RG.");
    // By now 1.5 seconds have passed, more than the burst's 1 second and the trail's 0.3.
    player.wait(1);
    const Screenshot later(player);
    EXPECT_TRUE(later.extentOf('R').isEmpty()) << "the burst is over";
    EXPECT_TRUE(later.extentOf('G').isEmpty()) << "the trail has faded";
}

// The screen covers whole rows and columns of the window: every one of them where it would fall short by less than a
// pixel, as at 1366 x 768, and otherwise a band in the middle between bars. So does a picture of the screen's size,
// which is drawn pixel on pixel.
TEST(Letterbox, TheScreenCoversTheWindowToItsEdgesOrLeavesWholeBars) {
    // first and last are the outermost covered pixels, both included. In 1701 x 1003 a 16:9 screen
    // needs 957 rows, which leaves 23 above and below. At 1366 wide it needs 768.375: a height of
    // 769 is covered entirely, while 770 leaves one row at each end.
    const struct {
        Vec2 window, first, last;
    } cases[] = {{{1366, 768}, {0, 0}, {1365, 767}},   {{1365, 768}, {0, 0}, {1364, 767}},
                 {{1701, 1003}, {0, 23}, {1700, 979}}, {{800, 600}, {0, 75}, {799, 524}},
                 {{1920, 1080}, {0, 0}, {1919, 1079}}, {{1280, 720}, {0, 0}, {1279, 719}},
                 {{1024, 600}, {0, 12}, {1023, 587}},  {{2560, 1080}, {320, 0}, {2239, 1079}},
                 {{640, 480}, {0, 60}, {639, 419}},    {{1366, 769}, {0, 0}, {1365, 768}},
                 {{1366, 770}, {0, 1}, {1365, 768}}};
    for (const auto& [window, first, last] : cases) {
        for (const std::string image : {R"({"solid": true, "colour": "#ff0000"})", R"("screenful")"}) {
            SCOPED_TRACE(testing::Message() << window.x << " x " << window.y << ", " << image);
            Player player({.windowSize = window});
            player.bootEmpty();
            player.addFile("test/art/screenful.svg",
                           R"(<svg width="1280" height="720"><rect width="1280" height="720" fill="#f00"/></svg>)");
            player.place(R"({"at": [640, 360], "size": [1280, 720], "Image": )" + image + "}");
            const Screenshot shot(player);
            const Rect picture = shot.extentOf('R');
            EXPECT_EQ(picture.min, first);
            EXPECT_EQ(picture.max, last);
            const Vec2 size = last - first + Vec2{1, 1};
            const int covered = static_cast<int>(size.x * size.y);
            // The extent proves only the outer bounds, so counting pixels is what finds a gap
            // inside.
            EXPECT_EQ(shot.count('R'), covered) << "the screen has no gap";
            EXPECT_EQ(shot.barPixels(), static_cast<int>(window.x * window.y) - covered) << "the rest is bar";
        }
    }
}

} // namespace
} // namespace marvoni
