/*
 * Sends taps, drags, fingers, wheel turns and keys to small scenes and checks which widget reacts.
 * Taps are observed through buttons whose action writes to the probe journal, which is emptied
 * once the scene is open so that creation lines do not count. Text, slider and list tests read the
 * widget's own value instead. Positions are in screen coordinates and are worked out from the
 * sizes in each scene.
 */
#include "engine/widgets/Input.h"
#include "engine/EngineTest.h"
#include "engine/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

namespace marvoni {
namespace {

using Taps = EngineTest;

// The button covers x and y from 50 to 150. Its badge covers 155 to 185 by 85 to 115, entirely
// outside the parent, so a tap on the badge reaches the button only by going up the tree.
const std::string button = R"json({"name": "Button", "at": [100, 100], "size": [100, 100], "Image": {}, "Probe": {},
    "Button": "Probe.note(tapped)", "children": [{"name": "Badge", "at": [70, 0], "size": [30, 30], "Image": {"taps": true}}]})json";

TEST_F(Taps, GoToTheTopmostImageThatTakesThemAndThenUpToAHandler) {
    const struct {
        const char* cover;
        bool getsThrough;
    } cases[] = {
        {R"("Image": "ui/coin")", true},
        {R"("Image": {"taps": true})", false},
        {R"("Image": {"taps": true, "alpha": 0})", false},
        {R"("Image": {"taps": true, "enabled": false})", true},
        {R"("Image": {"taps": true}, "active": false)", true},
        {R"("Image": {}, "Button": {"interactable": false})", false},
    };
    int number = 0;
    for (const auto& [cover, getsThrough] : cases) {
        // The cover comes later in the scene, so it lies on top, and it spans all three tapped
        // points. A fresh scene name for each case keeps them apart.
        open(button + R"(, {"at": [100, 100], "size": [400, 400], )" + cover + "}", "Cover" + std::to_string(++number));
        // Taps must work while time stands still. This has to follow the opening, since a scene
        // change sets the scale back to 1.
        setTimeScale(0);
        takeJournal();
        player.tap(Vec2{100, 100});
        player.tap(Vec2{170, 100});
        player.tap(Vec2{170, 140});
        // The point (170, 140) is beside the button and below the badge, so even an open cover
        // gives two taps, not three.
        EXPECT_EQ(takeJournal().size(), getsThrough ? 2u : 0u) << cover;
    }
}

TEST_F(Taps, AScrollViewClipsThemAndADragIsNotATap) {
    open(R"json({"name": "View", "at": [300, 300], "size": [200, 100], "ScrollView": "Row", "children": [
        {"name": "Row", "ListLayout": {}, "children": [{"repeat": 6, "name": "Item $n", "size": [100, 100], "Image": {},
                                                        "Probe": {}, "Button": "Probe.note(tapped)"}]}]})json");
    const auto view = findFirst<ScrollView>();
    takeJournal();
    // Item 3 would lie here, at 400 to 500, but the view ends at 400.
    player.tap(Vec2{450, 300});
    player.drag({380, 300}, {280, 300});
    EXPECT_EQ(takeJournal(), Lines{});
    // Six items make 600 pixels in a view of 200, leaving 400 to scroll. Dragging 100 to the left
    // gives 100 / 400 = 0.25.
    EXPECT_NEAR(view->value(), 0.25, 0.001);
    // After the drag Item 2 lies at 200 to 300. The wheel then takes the row to its end, where
    // Item 6 lies at 300 to 400.
    player.tap(Vec2{250, 300});
    world().input->wheel({300, 300}, 100);
    player.tap(Vec2{350, 300});
    EXPECT_EQ(takeJournal(), (Lines{"Item 2 tapped", "Item 6 tapped"}));
}

TEST_F(Taps, TwoFingersTapTwoThingsAndOneThatSlidesOffTapsNothing) {
    open(button);
    takeJournal();
    Input& input = *world().input;
    input.press(1, {100, 100});
    input.press(2, {110, 100});
    input.press(3, {110, 110});
    input.lift(1, {100, 100});
    input.lift(2, {110, 100});
    // The third finger pressed the button but lifts elsewhere. Each finger's press is tracked
    // separately, so the other two still count.
    input.lift(3, {600, 600});
    EXPECT_EQ(takeJournal().size(), 2u);
}

TEST_F(Taps, AButtonComesUpWhenItsFingerComesDownElsewhereWithoutHavingLifted) {
    open(button);
    world().input->press(1, {100, 100});
    world().input->press(1, {600, 600});
    // Called directly so that the button brings its scale up to date before it is read.
    player.object("Button")->get<Button>()->prepareToDraw();
    EXPECT_EQ(player.object("Button")->pose.scale, (Vec2{1, 1}));
}

TEST_F(Taps, ATextFieldEditsWholeCharactersPastesAndKeepsItsLimit) {
    open(R"({"name": "Field", "at": [300, 300], "size": [200, 50], "Image": {}, "Text": {},
             "TextField": {"label": ".", "limit": 6}})");
    const auto field = findFirst<TextField>();
    // The field has not been tapped yet, so this text must go nowhere.
    player.type("ignored");
    player.tap(field);
    EXPECT_TRUE(player.device.keyboardShown);
    player.type("aé€z");
    world().input->key(EditKey::left);
    world().input->key(EditKey::backspace);
    player.device.clipboard = "1\r\nñ345";
    world().input->key(EditKey::paste);
    // Left and backspace removed the euro sign, leaving three characters and the caret before z.
    // Line breaks are dropped from the paste, and 1, ñ and 3 fill the three free places. The limit
    // counts characters, not bytes.
    EXPECT_EQ(field->text(), "aé1ñ3z");
    EXPECT_TRUE(field->wasCut()) << "4 and 5 found no room";
    // Ends with the caret behind the last character, where erase has nothing to remove, so the 4
    // typed next is refused.
    for (const EditKey move : {EditKey::home, EditKey::right, EditKey::end, EditKey::erase})
        world().input->key(move);
    player.type("4");
    EXPECT_EQ(field->text(), "aé1ñ3z");
    EXPECT_TRUE(field->wasCut()) << "nothing was rubbed out, and the field is as full as it was";
    world().input->key(EditKey::backspace);
    EXPECT_FALSE(field->wasCut()) << "what is left is what the player left";
    world().input->key(EditKey::home);
    world().input->key(EditKey::erase);
    EXPECT_EQ(field->text(), "é1ñ3");
    player.type("abc");
    EXPECT_EQ(field->text(), "abé1ñ3");
    EXPECT_TRUE(field->wasCut()) << "c found no room";
    // Only four characters follow the caret, so the last two erasures find nothing and must leave
    // "ab" untouched.
    for (int letter = 0; letter < 6; ++letter)
        world().input->key(EditKey::erase);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_FALSE(field->wasCut());
    for (int letter = 0; letter < 2; ++letter)
        world().input->key(EditKey::backspace);
    EXPECT_EQ(field->text(), "");
    player.type("abcdef");
    EXPECT_FALSE(field->wasCut()) << "exactly full";
    player.type("g");
    EXPECT_TRUE(field->wasCut());
    field->setText("abc");
    EXPECT_FALSE(field->wasCut());
    field->setText("abcdefg");
    EXPECT_TRUE(field->wasCut());
    player.tap(Vec2{10, 10});
    EXPECT_FALSE(player.device.keyboardShown);
}

TEST_F(Taps, ADropDownAndASliderTakeTheirValues) {
    open(R"({"name": "Choice", "at": [300, 100], "size": [200, 40], "Image": {}, "Text": {},
             "DropDown": {"options": ["Soup", "Pie"], "label": ".", "list": "List", "item": "Item"}, "children": [
              {"name": "List", "active": false, "at": [0, 80], "ListLayout": {"vertical": true}, "children": [
                {"name": "Item", "active": false, "size": [200, 40], "Image": {}, "Text": {}, "Button": {}}]}]},
            {"at": [300, 500], "size": [200, 40], "Slider": {"interactable": true}})");
    player.tap("Choice");
    player.tapText("Pie");
    EXPECT_EQ(findFirst<DropDown>()->selectedText(), "Pie");
    // Choosing an option closes the list, so the other option is no longer visible.
    EXPECT_FALSE(player.sees("Soup"));
    player.drag({210, 500}, {350, 520});
    // The slider spans 200 to 400, so lifting at 350 gives 150 / 200 = 0.75. The vertical drift
    // makes no difference.
    EXPECT_NEAR(findFirst<Slider>()->value, 0.75, 0.001);
}

} // namespace
} // namespace marvoni
