// The pastry stand, which never runs out, and the table that looks after it: no machine or holder does.
#pragma once

#include "shift/Table.h"
#include "shift/kitchen/ReadyToServeItems.h"

namespace marvoni {

/// A tap offers the customers a copy, which vanishes when nobody wants it.
class PastrySource : public ReadyToServeItems {
public:
    void onTap() override;
    void serveOrderAuto() override;
    void increaseDoubleTapCounter() override { destroy(); }
    void onServingAction() override { destroy(); }

protected:
    bool isReadyToServe() const override { return true; }

private:
    void offerCopy();
};

class Table4 : public Table {
public:
    Ref<PastrySource> pestries;

    void UpgradeAllItems() override;
    void autoServePowerUpisActive() override;
    void serveReadyItems() override;
    static void describe(Schema<Table4>& schema);
};

} // namespace marvoni
