// The six dealt cards, slots 0 to 2 the player's and 3 to 5 the banker's: shown at once at
// their places when a room is entered while dealing, flown, turned and (the third card of a
// side) laid sideways as each card message arrives, cleared when a round waits again.
#pragma once

#include "Scenes/GameBJL/Controller.h"

#include <vector>

class Card;

class GameCard : public Controller {
public:
    static constexpr int kSlots = 6;

    static GameCard* create();
    ~GameCard() override;
    void start() override;
    void end() override;
    void update(float dt) override;
    void onGameState();
    void onSendCard();
    void initCards();
    void clearCards();
    void clear();
    void resetCards();
    Card* getCard(int slot) const;

protected:
    GameCard() = default;

private:
    std::vector<Card*> cards; // each retained
};
