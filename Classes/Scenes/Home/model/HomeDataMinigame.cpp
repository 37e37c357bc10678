// The lobby model's side of the slot minigame. Which front-end messages carry the pool and a
// spin is not settled with the server, so neither request sends anything yet; the page waits
// for its answer and tells the player the server is busy when none comes.
#include "Scenes/Home/model/HomeData.h"

#include "engine/base/Console.h"

void HomeData::RequestGame777BufScore()
{
    engine::log("RequestGame777BufScore: no message for the pool yet; nothing sent");
}

void HomeData::RequestGame777Begin(int bet)
{
    engine::log("RequestGame777Begin: no message for a spin of %d yet; nothing sent", bet);
}
