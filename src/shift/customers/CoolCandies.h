// The patience aids on the counter. A candy refills everybody's patience and holds it for half a minute; a cupcake
// refills and calms the one customer who has least left.
#pragma once

#include "engine/objects/Component.h"

namespace marvoni {

class Table;
class Text;
struct Counter;

/// A button that throws something from the player's stock.
class PatienceAid : public Component {
public:
    /// What the thrown one flies under.
    Ref<Object> flightLayer;
    Ref<Text> numberText;
    Picture imageToSend;

    /// At the start of a shift.
    virtual void loadCandies() { updateCandies(); }
    /// Shows how many are left.
    void updateCandies();

    static void describe(Schema<PatienceAid>& schema);

protected:
    virtual const Counter& stock() const = 0;
    int numberLeft() const;
    /// Takes one from the stock and answers its picture, ready to fly.
    Ref<Object> takeOne();
};

/// A restaurant's aid, whose button shows once the player has come far enough.
class CoolCandies : public PatienceAid {
public:
    Ref<Table> table;

    static void describe(Schema<CoolCandies>& schema);
};

class Candy : public CoolCandies {
public:
    void loadCandies() override;
    void onTap() override;

private:
    const Counter& stock() const override;
};

class CupCakes : public CoolCandies {
public:
    void loadCandies() override;
    void onTap() override;

private:
    const Counter& stock() const override;
};

class CoolCandiesManager : public Component {
public:
    std::vector<Ref<PatienceAid>> coolCandies;

    void upgradeCandies();
    void updateCandies();

    static void describe(Schema<CoolCandiesManager>& schema);
};

} // namespace marvoni
