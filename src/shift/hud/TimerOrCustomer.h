// The shift's clock or, in a shift without one, the count of customers still to come.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class ShiftController;
class Text;

class TimerOrCustomer : public Component {
public:
    Ref<ShiftController> table;
    Ref<Text> textOfTask;
    Ref<Image> customerOfTimer;
    /// By shift mode.
    std::vector<Picture> customerOrTimerSprite;
    /// The seconds that the offer of extra time brings.
    int timeToAdd = 0;
    /// From the clock's first start until it runs out, also while it is stopped.
    bool isTimeRunning = false;
    int iconNumberActive = 0;
    /// Seconds or customers left.
    int totalToDecrease = 0;

    void setTargetIconAndText(int iconNumber, int totalTarget);
    /// Starts on a whole second; does nothing in a shift without a clock.
    void runClock();
    void stopTime();
    void resumeClockTime();
    void addSecondsTime();
    void subtractCustomer();
    /// This many more are coming.
    void decreaseCustomer(int customers) { totalToDecrease = customers; }

    static void describe(Schema<TimerOrCustomer>& schema);

private:
    Routine tikkingClock();
    void countDown();

    RoutineHandle clock;
};

} // namespace marvoni
