// What every view that shows cards needs: a card's picture file and the caption of a
// hold'em hand category in the current language. Main thread (the text table's language).
#pragma once

#include <string>

// -1 (a hidden card) gives "poker_back_2.png"; a face 0..51 gives "poker_<rank>_<suit>.png"
// with the rank counted from 1 (1 ace .. 13 king) and the suit 0..3.
std::string getPokerImageName(int card);

// The caption of a category 0 (high card) .. 9 (royal flush), looked up at every call;
// an empty text for any other value.
std::string getHandTypeText(int category);
