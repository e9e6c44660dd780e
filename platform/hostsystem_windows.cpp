// SPDX-License-Identifier: MIT
// Windows: the form's faces by their Windows names, the user's regional
// settings and the high-contrast mode followed while the program runs (see
// hostsystem.h).
#include "platform/hostsystem.h"

#include "platform/look/formpalette.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMetaObject>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>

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
// A change of the system's colours (WM_SYSCOLORCHANGE) or of the
// high-contrast mode (WM_SETTINGCHANGE for SPI_SETHIGHCONTRAST) renews the
// form palette, once the toolkit has read the new colours: it handles the
// same message after the filter.
class SystemSettingsFilter : public QAbstractNativeEventFilter
{
public:
    explicit SystemSettingsFilter(QApplication &application)
        : m_application(application)
    {
    }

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
        if (msg->message == WM_SYSCOLORCHANGE
            || (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETHIGHCONTRAST))
            renewPaletteSoon();
        return false;
    }

private:
    void renewPaletteSoon()
    {
        if (m_paletteRenewalPending)
            return;
        m_paletteRenewalPending = true;
        QMetaObject::invokeMethod(
            &m_application,
            [this] {
                m_paletteRenewalPending = false;
                refreshFormPalettes();
            },
            Qt::QueuedConnection);
    }

    QApplication &m_application;
    bool m_paletteRenewalPending = false;
};

} // namespace

void adaptToHostSystem(QApplication &application)
{
    for (const FaceOnWindows &face : FacesOnWindows)
        QFont::insertSubstitution(QString::fromLatin1(face.formFace), QString::fromLatin1(face.windowsFace));
    // Lives as long as the application, which it is installed on.
    static SystemSettingsFilter filter(application);
    application.installNativeEventFilter(&filter);
}

std::optional<QPalette> highContrastPalette()
{
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof highContrast, &highContrast, 0)
        || !(highContrast.dwFlags & HCF_HIGHCONTRASTON))
        return std::nullopt;
    // The toolkit's own system palette: window, window text, button face
    // and text, highlight and the rest, read from the system's colours.
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    const QPalette *system = theme ? theme->palette(QPlatformTheme::SystemPalette) : nullptr;
    if (!system)
        return std::nullopt;
    QPalette palette = *system;
    // A contrast theme names its own colour for disabled text; the toolkit
    // would mix one.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const QColor disabledText(GetRValue(grey), GetGValue(grey), GetBValue(grey));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}
