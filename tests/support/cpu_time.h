#pragma once

namespace testsupport {

// CPU time this process has used so far, user and system, in seconds.
double processCpuSeconds();

// CPU time the calling thread has used so far, in seconds: the window
// thread's own cost, without a mock processor's service thread.
double threadCpuSeconds();

} // namespace testsupport
