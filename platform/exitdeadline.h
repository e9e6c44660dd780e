// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A bound on the time the program's end may take once its event loop is
// over. What is left then is the toolkit's own teardown, and on a busy
// machine Qt 6.4's Wayland client can wait in it for ever: its frame event
// thread waits inside libwayland for a read that the other event thread,
// stopped just before, had been handed and never ended. The window is gone
// by then and the program keeps nothing, so a teardown that outlasts the
// bound ends the process with the exit code it was going to have, and one
// line on stderr says so.
class ExitDeadline
{
public:
    static constexpr std::chrono::seconds DefaultLimit{5};
    static constexpr char OverdueMessage[] =
        "quadratik: Das Fenstersystem hielt das Programmende auf; das Programm endet, ohne es abzuwarten.\n";

    explicit ExitDeadline(std::chrono::milliseconds limit = DefaultLimit);
    // Before the limit has passed, lets the process end in its own time.
    ~ExitDeadline();
    ExitDeadline(const ExitDeadline &) = delete;
    ExitDeadline &operator=(const ExitDeadline &) = delete;

    // From now on, the process ends with exitCode once the limit has
    // passed, unless this object has been destroyed by then.
    void arm(int exitCode);

private:
    void watch(int exitCode);

    const std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_watcher;
};
