// Betting: the player picks a chip on the chip pages, taps bet areas 1 to 7 within the
// room's limits while betting is open to them, and confirms, cancels or repeats the last
// accepted bet; chips no accepted bet stands for go when the betting closes. It also shows
// the table's totals, the creator's bets and the own bets found on entering.
#pragma once

#include "Scenes/GameBJL/BJLConfig.h"
#include "Scenes/GameBJL/BaccaratRecords.h"
#include "Scenes/GameBJL/Controller.h"

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <map>
#include <vector>

class Chip;

class GameOperation : public Controller {
public:
    static GameOperation* create();
    ~GameOperation() override;
    void start() override;
    void end() override;

    void onTouchChip(int index);
    void onTouchBetButton(int type);
    void onTouchBetOK();
    void onTouchBetCancel();
    void onTouchBetReset();
    void onTouchPageArrLeft();
    void onTouchPageArrRight();
    void onPageViewEvent();

    void onGameEnter();
    void onGameState();
    void onBetResult();
    void onBetInfo();

    void chooseChip(int index);
    void addBet(int type, int chipIndex, bool animate);
    void throwChip(int type, int chipIndex, bool animate);
    static engine::Vec2 randomPoint(const engine::Rect& rect);
    void setBetButtonValue(int type, int value);
    int getBetButtonValue(int type) const;
    void clearBetButtonValue();
    void loadChipLimit();
    void showOpertButtons(bool show);
    void recordBet();
    void clearChips();
    void clearAllChipData();
    void clearOtherBetInfo();
    void clear();

    int getChipIndex() const { return _chipIndex; }
    const std::map<BACCARAT_BET_TYPE, std::vector<Chip*>>& getChips() const { return _chips; }
    const std::map<BACCARAT_BET_TYPE, std::vector<int>>& getRecordBet() const { return _recordBet; }
    const std::map<BACCARAT_BET_TYPE, BetLimit>& getChipLimit() const { return _chipLimit; }

protected:
    GameOperation() = default;

private:
    void initPageView();
    void initTouchEvent();
    static int chipValue(int chipIndex);
    // Betting is open for the player while the round takes bets and none of theirs stands.
    bool isBettingOpen() const;
    // An accepted bet this round, or own bets the enter reply found.
    bool hasPlacedBet() const;

    int _chipIndex = -1;
    bool _betAccepted = false; // this round's
    std::map<BACCARAT_BET_TYPE, std::vector<Chip*>> _chips; // each retained
    std::map<BACCARAT_BET_TYPE, int> _betButtonValue;
    std::map<BACCARAT_BET_TYPE, BetLimit> _chipLimit;
    std::map<BACCARAT_BET_TYPE, std::vector<int>> _recordBet;
};
