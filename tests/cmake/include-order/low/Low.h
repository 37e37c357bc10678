// The lower library's header of the include check's fixture.
#pragma once

inline int low()
{
    return 1;
}
