// A golgappa is a crisp shell filled with ice cream. A tap on a filling fetches a shell, fills it and sends it to a
// plate.
#pragma once

#include "shift/kitchen/AdOns.h"
#include "shift/kitchen/Plate.h"

namespace marvoni {

class GolgappaFilling : public AdOns {
public:
    /// The tray of shells. A copy of it shows its in-plate picture, which is one empty shell.
    Ref<Item> golGappy;
    /// The shell's clip that brings it here.
    std::string clip;
    bool isBusy = false;

    void onTap() override;
    /// The shell is paid for with its filling.
    void setPrice() override;
    static void describe(Schema<GolgappaFilling>& schema);

private:
    Routine fill();
    Ref<Item> takeShell(const Picture& look) const;
};

/// The filled shell glides onto it.
class GolgappaPlate : public Plate {
protected:
    void arrange(Ref<Food> item, const PlateRoute& route) override;
};

} // namespace marvoni
