#pragma once

namespace controls {

// Two-digit packed decimal, the form in which the processor takes and reports
// times in tenths of a second: the tens in the high half of a byte, the units
// in the low half (0x35 is 35).

// A byte from the processor as a plain number: 0x50 gives 50, 0xA0 gives 100.
// A number that is no byte (below 0 or above 255) is taken as plain already.
int unpackDecimal(int packed);

// A plain number as the processor's byte: 50 gives 0x50, 100 gives 0xA0.
// A number whose packed form would not fit a byte (below 0 or above 159)
// stays plain.
int packDecimal(int plain);

} // namespace controls
