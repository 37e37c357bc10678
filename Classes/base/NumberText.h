// Whole numbers read from the start of a text (table cells, CSV fields, typed digits).
#pragma once

// The number the text begins with: blanks skipped, an optional sign, the decimal digits up
// to the first other character; 0 when there are none. A number beyond an int is held at
// the int's limits rather than wrapped, as atoi would.
int leadingInt(const char* text);
int leadingInt(const wchar_t* text);
