// SPDX-License-Identifier: MIT
#include "platform/exitdeadline.h"

#include <cstdio>
#include <cstdlib>

ExitDeadline::ExitDeadline(std::chrono::milliseconds limit)
    : m_limit(limit)
{
}

ExitDeadline::~ExitDeadline()
{
    if (!m_watcher.joinable())
        return;
    {
        // Set under the mutex, so the watcher cannot miss the notification between testing the
        // flag and going to sleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_one();
    m_watcher.join();
}

void ExitDeadline::arm(int exitCode)
{
    // A later call changes nothing: the first exit code and deadline stand.
    if (!m_watcher.joinable())
        m_watcher = std::thread(&ExitDeadline::watch, this, exitCode);
}

void ExitDeadline::watch(int exitCode)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Tests the flag before sleeping too, so a destructor that ran first ends the wait at once.
    if (m_finished.wait_for(lock, m_limit, [this] { return m_done; }))
        return;
    // Nothing of the toolkit is touched here: its teardown is what hangs.
    std::fputs(OverdueMessage, stderr);
    // Skips atexit handlers and static destructors, which std::exit would run.
    std::_Exit(exitCode);
}
