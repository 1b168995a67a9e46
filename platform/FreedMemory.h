#pragma once
// Memory the program has freed, given back to the system.

// Start-up leaves freed memory scattered in the heap (the splash's picture, the files read, the sound server's
// first answer), which the C library keeps for reuse: given back once the program has settled, an alarm that
// waits all night holds only what it uses.
void giveBackFreedMemory();
