#pragma once

namespace testsupport {

// CPU time this process has used so far, user and system, in seconds.
double processCpuSeconds();

} // namespace testsupport
