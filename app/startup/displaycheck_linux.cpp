// SPDX-License-Identifier: MIT
#include "app/startup/displaycheck.h"

#include <QDir>
#include <QList>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The platforms the toolkit will try, in order, without their options.
QList<QByteArray> candidatePlatforms(const QByteArray &platformOption)
{
    QByteArray chosen = platformOption;
    if (chosen.isEmpty())
        chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        const QByteArray session = qgetenv("XDG_SESSION_TYPE");
        // Joined and in lower case, so that either variable naming GNOME in any spelling is
        // enough: "ubuntu:GNOME" matches too.
        const QByteArray desktop =
            qgetenv("XDG_CURRENT_DESKTOP").toLower() + qgetenv("XDG_SESSION_DESKTOP").toLower();
        // On GNOME the toolkit stays with X11 even in a Wayland session.
        chosen = session == "wayland" && !desktop.contains("gnome") ? "wayland" : "xcb";
    }
    QList<QByteArray> platforms;
    for (const QByteArray &entry : chosen.split(';')) {
        // Options after a colon are cut off and empty entries dropped: "wayland; xcb:opt" gives
        // "wayland" and "xcb".
        const QByteArray name = entry.split(':').first().trimmed();
        if (!name.isEmpty())
            platforms.append(name);
    }
    return platforms;
}

// Connects to the compositor's socket as a client would and hangs up at once; an empty result
// means the connection was accepted.
QString waylandProblem()
{
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    QByteArray path = name;
    // An absolute name is the socket's path as it stands. Any other is looked up in the runtime
    // directory: "wayland-0" with /run/user/1000 becomes /run/user/1000/wayland-0.
    if (!QDir::isAbsolutePath(QString::fromLocal8Bit(name))) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QStringLiteral("keine Wayland-Anzeige gefunden (XDG_RUNTIME_DIR ist nicht gesetzt).");
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool reached = false;
    // Strictly less, so that at least one zero byte of the cleared address ends the path. With the
    // 108 bytes Linux gives sun_path, 107 characters still fit; a longer path counts as
    // unreachable instead of overrunning the array.
    if (socketFd >= 0 && size_t(path.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        reached = ::connect(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    if (socketFd >= 0)
        ::close(socketFd);
    if (!reached)
        return QStringLiteral("die Wayland-Anzeige \u201E%1\u201C ist nicht erreichbar.")
            .arg(QString::fromLocal8Bit(name));
    return {};
}

} // namespace

DisplayCheck::DisplayCheck(const QByteArray &platformOption, const QByteArray &displayOption)
{
    for (const QByteArray &platform : candidatePlatforms(platformOption)) {
        const QString problem = platformProblem(platform, displayOption);
        // The first platform that can be reached wins and wipes out the failures before it. If
        // none can, the first failure stays: "wayland;xcb" with both down reports the Wayland
        // display.
        if (problem.isEmpty()) {
            m_problem.clear();
            return;
        }
        if (m_problem.isEmpty())
            m_problem = problem;
    }
}

DisplayCheck::~DisplayCheck()
{
    release();
}

void DisplayCheck::release()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    // Cleared so that the destructor, which runs after an explicit release, does not disconnect a
    // second time.
    m_connection = nullptr;
}

QString DisplayCheck::x11Problem(const QByteArray &displayOption)
{
    const QByteArray display = displayOption.isEmpty() ? qgetenv("DISPLAY") : displayOption;
    if (display.isEmpty())
        return QStringLiteral("keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).");
    // Connecting is the one sure test: the server may be gone, or refuse us.
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display.constData(), &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        // xcb_connect returns a connection object even on failure, never null, and it must be
        // disconnected to be freed.
        xcb_disconnect(connection);
        return QStringLiteral("die X-Anzeige \u201E%1\u201C ist nicht erreichbar.")
            .arg(QString::fromLocal8Bit(display));
    }
    release();
    // From here the member owns the connection, and release() is what closes it.
    m_connection = connection;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The display name's suffix picks the screen: ":0.1" sets screenNumber to 1, so the iterator
    // moves on once. If the server has fewer screens, rem reaches 0 and the size stays unknown.
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i)
        xcb_screen_next(&screen);
    if (screen.rem > 0)
        m_screenSize = QSize(screen.data->width_in_pixels, screen.data->height_in_pixels);
    return {};
}

QString DisplayCheck::platformProblem(const QByteArray &platform, const QByteArray &displayOption)
{
    if (platform == "xcb")
        return x11Problem(displayOption);
    // A prefix test, so that variants such as "wayland-egl" are checked as well.
    if (platform.startsWith("wayland"))
        return waylandProblem();
    return {};
}
