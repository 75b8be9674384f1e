#pragma once
// A test hook in the file layer: every write, flush, close, rename and delete that goes through
// the program's file code counts as one operation, and a test can make the N-th one fail.
#include <cstdint>

enum FILE_FAULT_KIND : int32_t {
    FILE_FAULT_NONE = 0,
    FILE_FAULT_NO_SPACE = 1,    // ENOSPC
    FILE_FAULT_IO_ERROR = 2,    // EIO
    FILE_FAULT_SHORT_WRITE = 3, // a write moves only part of its bytes
    // The process is killed (SIGKILL) before the operation, as a crash or a power cut would stop
    // it: the disk holds what the operations before it left there.
    FILE_FAULT_STOP = 4,
};

// A faked short write moves half its bytes and then fails as a full disk would on the retry.

// Arms the hook: operation number `operation` (1 = the next one) fails with `kind`.
void file_fault_arm(int64_t operation, FILE_FAULT_KIND kind);
void file_fault_disarm();
// Operations counted since the last reset; a save test counts a clean save first.
int64_t file_fault_operations();
void file_fault_reset_count();
// Called by the file code before each operation: the kind of failure to fake, or NONE.
FILE_FAULT_KIND file_fault_check();
