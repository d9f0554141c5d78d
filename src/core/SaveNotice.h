// A word to the player, over whatever screen is up, advertisements included, when progress cannot be saved, and once
// when a damaged save was set aside. Play goes on meanwhile, and the save is tried again each frame.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Text;

class SaveNotice : public Component {
public:
    static inline Ref<SaveNotice> instance;

    /// Shown while there is something to tell.
    Ref<Object> panel;
    Ref<Text> words;
    /// How long it stays when writes first fail.
    float seconds = 8;
    /// Where a damaged save was put, and for how many seconds on screen that is told.
    Ref<Object> damagePanel;
    Ref<Text> damageWords;
    float damageSeconds = 15;

    /// Tells again, if progress still waits, and keeps telling until the scene changes: for the end of a shift.
    static void remind();

    void onCreate() override;
    void onUpdate() override;
    static void describe(Schema<SaveNotice>& schema);

private:
    /// Shows the damage while it has been on screen for less than its time, and forgets it once it has.
    void tellOfDamage(bool mayShow);

    bool told = false;
    double shownUntil = 0;
    /// The scene for the whole of which it is shown.
    std::string remindedIn;
    bool isDamageUntold = false;
    /// How long the damage has been on screen.
    double damageSeen = 0;
    double lastUpdate = 0;
};

} // namespace marvoni
