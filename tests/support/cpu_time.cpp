/*
 * Adds the process's user and system CPU time from getrusage, with the microsecond parts divided
 * into seconds.
 */
#include "support/cpu_time.h"

#include <sys/resource.h>

namespace testsupport {

double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace testsupport
