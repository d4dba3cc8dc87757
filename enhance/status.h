// Statuses of the enhancement functions.
#pragma once

enum enh_status : int {
    enh_ok = 0,
    enh_no_context_or_memory = 1,
    enh_invalid_argument = 2,
};
