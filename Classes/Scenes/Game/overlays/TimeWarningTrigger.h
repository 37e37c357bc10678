// When the table's time warning is due: fed once a frame with what is left of the match
// (seconds for a match that ends by time, hands otherwise), it answers true in one frame
// only, the first in which the left value reaches the threshold (120 s, or 2 hands).
//
//   frames seen            | due in the frame of
//   ... 121, 120, 119      | 120
//   ... 121, 119 (a jump)  | 119: a long frame must not lose the warning
//   first frame 120        | that frame
//   first frame below      | never: the table was entered after the moment
//   ... 121, 0             | never: the match is over, nothing to warn of
#pragma once

class TimeWarningTrigger {
public:
    static constexpr int kSecondsLeft = 120;
    static constexpr int kHandsLeft = 2;

    // endType as the match record has it (1 ends by time).
    bool update(int endType, int left);
    bool hasFired() const { return m_fired; }

private:
    static constexpr int kNothingSeen = -1;
    int m_lastLeft = kNothingSeen;
    bool m_fired = false;
};
