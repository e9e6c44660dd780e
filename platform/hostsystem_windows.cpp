// SPDX-License-Identifier: MIT
// Windows: the form's faces by their Windows names, and the user's regional
// settings followed while the program runs (see hostsystem.h).
#include "platform/hostsystem.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QFont>

#include <windows.h>

#include <cwchar>

namespace {

// The form names the faces that Linux has (Liberation, DejaVu); Windows has
// the faces they stand in for.
struct FaceOnWindows
{
    const char *formFace;
    const char *windowsFace;
};

constexpr FaceOnWindows FacesOnWindows[] = {
    {"Liberation Mono", "Courier New"},
    {"Liberation Serif", "Times New Roman"},
    {"DejaVu Sans", "MS Sans Serif"},
    // The status line's narrow system face.
    {"Liberation Sans", "Tahoma"},
};

// Windows tells every top-level window with WM_SETTINGCHANGE and the
// section name "intl" that the user changed the regional settings (the
// decimal symbol among them). The toolkit passes the message on to native
// event filters but sends no locale change of its own.
class RegionalSettingsFilter : public QAbstractNativeEventFilter
{
public:
    explicit RegionalSettingsFilter(QApplication &application) : m_application(application) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0
            && std::wcscmp(reinterpret_cast<const wchar_t *>(msg->lParam), L"intl") == 0) {
            // Every top-level window gets the message: one event is enough.
            QCoreApplication::removePostedEvents(&m_application, QEvent::LocaleChange);
            QCoreApplication::postEvent(&m_application, new QEvent(QEvent::LocaleChange));
        }
        return false;
    }

private:
    QApplication &m_application;
};

} // namespace

void adaptToHostSystem(QApplication &application)
{
    for (const FaceOnWindows &face : FacesOnWindows)
        QFont::insertSubstitution(QString::fromLatin1(face.formFace), QString::fromLatin1(face.windowsFace));
    // Lives as long as the application, which it is installed on.
    static RegionalSettingsFilter filter(application);
    application.installNativeEventFilter(&filter);
}
