/*
 * Records a won level and plays the results as three lines, the target, the thumbs up and the
 * thumbs down. A line pops in and settles before the next begins, with its value taken from the
 * table.
 */
#include "truck/shift/MG_GameComplete.h"

#include "core/SoundManager.h"
#include "core/keys/SavedState.h"
#include "engine/Stage.h"
#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "truck/shift/MG_Table.h"

namespace marvoni {
namespace {

enum Line { targetLine, thumbsUpLine, thumbsDownLine };

} // namespace

void MG_GameComplete::describe(Schema<MG_GameComplete>& schema) {
    schema.field("enerygyText", &MG_GameComplete::enerygyText).field("nextButton", &MG_GameComplete::nextButton);
}

void MG_GameComplete::levelCompleted() {
    // Only ever raises the stored level: replaying level 3 with 12 stored leaves 12.
    if (saved().getInt(levelNumber_MG) < table->levelNumber)
        saved().setInt(levelNumber_MG, table->levelNumber);
    LevelEnd::levelCompleted();
}

Routine MG_GameComplete::countTotalCoins() {
    // The number is written with the icon, and comes out with the next line.
    totalCoinsText->hide();
    Image& icon = *combinationOfReward.at(targetLine)->image();
    if (table->currentTask == MainTarget::thumbsUp)
        icon.setPictureAtNativeSize(targetImageSprite.at(table->currentTask));
    else
        icon.picture = targetImageSprite.at(table->currentTask);
    totalCoinsText->setNumber(table->progress());
    co_await popLine(targetLine);
    co_await settleLine(targetLine);

    totalCoinsText->show();
    sounds().coinsAddSound();
    co_await popLine(thumbsUpLine);
    // Written between the pop and the settling, so the number appears once its line is there.
    gemsText->setNumber(table->thumbsUp);
    co_await settleLine(thumbsUpLine);

    sounds().itemUnlockSound();
    co_await popLine(thumbsDownLine);
    // The thumbs down belong to the truck's own table, hence the cast.
    enerygyText->setNumber(table.as<MG_Table>()->thumbsDown);
    co_await settleLine(thumbsDownLine);

    sounds().itemUnlockSound();
    // Shown last, so the button does not appear before the results are complete.
    nextButton->show();
}

} // namespace marvoni
