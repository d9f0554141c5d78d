// The card for one upgradable thing. Its row says when it opens, what its two steps cost and what they change.
#pragma once

#include "core/Properties.h"
#include "shift/cards/UpgradeItems.h"

#include <optional>

namespace marvoni {

/// A figure for each of a card's two steps. One figure stands for both.
struct Steps {
    constexpr Steps(int both = 0) : Steps(both, both) {}
    constexpr Steps(int first, int second) : first(first), second(second) {}

    /// For the step that follows the upgrade level.
    constexpr int operator[](int level) const { return level == 0 ? first : second; }

    int first;
    int second;
};

/// Steps that a row may leave out, so that the usual ones apply.
struct OptionalSteps : std::optional<Steps> {
    constexpr OptionalSteps() = default;
    constexpr OptionalSteps(Steps steps) : optional(steps) {}
    constexpr OptionalSteps(int both) : optional(Steps(both)) {}
    constexpr OptionalSteps(int first, int second) : optional(Steps(first, second)) {}
};

/// A recommendation level that no player reaches.
inline constexpr int neverRecommended = 1000;

/// Makes sure that a beginner can buy a device: with exactly this progress, its first step is marked and costs all the
/// player's coins but the margin.
struct FirstPurchaseHint {
    /// 0 for no hint.
    int level = 0;
    int margin = 0;
};

struct CardRow {
    Key name;
    /// Where the upgrade level that it sells is saved.
    std::string key;
    /// It opens once this many levels are won, and names `shownLevel` until then.
    int opensAt = 0;
    int shownLevel = 0;
    Steps coins;
    /// The price or the time that each step changes, and by how much.
    Property raises;
    Property shortens;
    Steps by = 1;
    /// A stove's burning time, or a second price, which the card shows summed with the first.
    Property alsoRaises;
    /// Unless given, two seconds more than `by` for a burning time, and the same as `by` for a price.
    OptionalSteps alsoBy;
    /// The quantities shown, where they are not the usual ones: 1 to 1 for a price, 1 to 2 and 2 to 3 for a device.
    OptionalSteps quantityFrom;
    OptionalSteps quantityTo;
    /// Where it differs from its set's.
    OptionalSteps recommendedAt;
    FirstPurchaseHint hint;
};

/// What holds for all the cards of a restaurant.
struct CardSet {
    Key name;
    int tableNumber = 0;
    Steps recommendedAt;
    /// The cards open by the progress in the selected event.
    bool isEvent = false;
    /// They are recommended by that progress too, rather than by the level about to be played.
    bool recommendsByProgress = false;
};

class UpgradeCard : public UpgradeItems {
public:
    CardSet set;
    CardRow row;
    /// A machine's card keeps the card of its product showing the product of the machine's level.
    Ref<UpgradeCard> linkedCard;
    std::vector<Picture> linkedImages;

    void updateStatusOfUpgrade() override;
    void upgradeClickedItem() override;
    /// Shows this picture whatever the card's own level.
    void changeUpgradeImages(const Picture& picture);

    static void describe(Schema<UpgradeCard>& schema);

protected:
    int levelForRecommendation() const override;

private:
    int progress() const;
    void offerStepAfter(int level);
    void setPrice(int coins);
    int secondEffect(int level) const;
};

} // namespace marvoni
