/*
 * Counts one number down, either in a routine that ticks by the second or by a call for a
 * customer. The flag isTimeRunning tells the two apart: it stays set while the clock is stopped,
 * so that a resume knows there is a clock to restart and customers leave the seconds alone.
 * Stopping ends the routine but keeps the number.
 */
#include "shift/hud/TimerOrCustomer.h"

#include "engine/objects/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shift/ShiftController.h"

namespace marvoni {

void TimerOrCustomer::describe(Schema<TimerOrCustomer>& schema) {
    schema.link("table", &TimerOrCustomer::table)
        .field("textOfTask", &TimerOrCustomer::textOfTask)
        .field("customerOfTimer", &TimerOrCustomer::customerOfTimer)
        .field("customerOrTimerSprite", &TimerOrCustomer::customerOrTimerSprite)
        .field("timeToAdd", &TimerOrCustomer::timeToAdd)
        .state("isTimeRunning", &TimerOrCustomer::isTimeRunning)
        .state("iconNumberActive", &TimerOrCustomer::iconNumberActive)
        .state("totalToDecrease", &TimerOrCustomer::totalToDecrease);
}

void TimerOrCustomer::setTargetIconAndText(int iconNumber, int totalTarget) {
    totalToDecrease = totalTarget;
    iconNumberActive = iconNumber;
    customerOfTimer->picture = customerOrTimerSprite.at(iconNumber);
    textOfTask->setNumber(totalTarget);
}

void TimerOrCustomer::runClock() {
    if (iconNumberActive != ShiftMode::clock)
        return;
    // Two routines at once would take off two seconds for each one that passes.
    clock.stop();
    // Set before the breach is looked at, so that resumeClockTime can start a clock that was held
    // back here.
    isTimeRunning = true;
    // A breach holds the clock until it has been answered for.
    if (!table->isBreachPending)
        clock = start(tikkingClock());
}

Routine TimerOrCustomer::tikkingClock() {
    do {
        co_await wait(1);
        countDown();
    } while (totalToDecrease > 0);
    isTimeRunning = false;
    table->timeEndOfLevel();
}

void TimerOrCustomer::stopTime() {
    clock.stop();
}

void TimerOrCustomer::resumeClockTime() {
    if (isTimeRunning)
        runClock();
}

void TimerOrCustomer::addSecondsTime() {
    stopTime();
    // The text keeps the old number until the clock ticks again: with 5 left and 30 to add, the
    // next tick shows 34.
    totalToDecrease += timeToAdd;
}

void TimerOrCustomer::subtractCustomer() {
    if (!isTimeRunning)
        countDown();
}

void TimerOrCustomer::countDown() {
    textOfTask->setNumber(--totalToDecrease);
}

} // namespace marvoni
