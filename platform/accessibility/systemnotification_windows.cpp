// SPDX-License-Identifier: MIT
// Windows: a UI Automation notification event (see systemnotification.h).
// The toolkit's bridge forwards no appearing notification object, so NVDA
// and Narrator would hear nothing of a result without it.
#include "platform/accessibility/systemnotification.h"

#include <QWidget>

#include <windows.h>
#include <iterator>
#include <ole2.h>
#include <string>
#include <uiautomationcore.h>

namespace {

// The notification kind and processing of UI Automation, by value: the
// compiler's headers predate them.
constexpr int NotificationKindActionCompleted = 2;
// A newer message replaces one not yet spoken, so a quick second result
// is not read after a stale one.
constexpr int NotificationProcessingImportantMostRecent = 1;

// Names the kind of message, so that a screen reader's user can treat
// all of the program's results alike.
constexpr wchar_t ActivityId[] = L"Quadratik.Ergebnis";

using RaiseNotification = HRESULT(WINAPI *)(IRawElementProviderSimple *, int, int, BSTR, BSTR);
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IRawElementProviderSimple **);

// The two functions, looked up once in the system's own UI Automation
// library (never one beside the program). Either is null where the system
// lacks it.
struct UiaFunctions
{
    RaiseNotification raiseNotification = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
};

// The function of the library by its name, as the type it has. GetProcAddress
// gives any function as FARPROC; the detour through void (*)(), the type that
// stands for any function, tells the compiler the cast is meant
// (-Wcast-function-type).
template <typename Function>
Function procedure(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

UiaFunctions lookUp()
{
    UiaFunctions functions;
    HMODULE library = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return functions;
    functions.raiseNotification = procedure<RaiseNotification>(library, "UiaRaiseNotificationEvent");
    functions.hostProviderFromHwnd = procedure<HostProviderFromHwnd>(library, "UiaHostProviderFromHwnd");
    return functions;
}

// A string UI Automation takes; freed when it goes out of scope.
class OwnedBstr
{
public:
    explicit OwnedBstr(const wchar_t *text, UINT length)
        : m_bstr(SysAllocStringLen(text, length))
    {
    }
    ~OwnedBstr() { SysFreeString(m_bstr); }
    OwnedBstr(const OwnedBstr &) = delete;
    OwnedBstr &operator=(const OwnedBstr &) = delete;
    BSTR get() const { return m_bstr; }

private:
    BSTR m_bstr;
};

} // namespace

void raiseSystemNotification(QWidget *source, const QString &message)
{
    static const UiaFunctions uia = lookUp();
    if (!uia.raiseNotification || !uia.hostProviderFromHwnd || !source)
        return;
    // The notification comes from the top-level window, whose native
    // handle exists while it is shown.
    const QWidget *window = source->window();
    if (!window->testAttribute(Qt::WA_WState_Created))
        return;
    IRawElementProviderSimple *provider = nullptr;
    if (FAILED(uia.hostProviderFromHwnd(reinterpret_cast<HWND>(window->winId()), &provider)) || !provider)
        return;
    const std::wstring text = message.toStdWString();
    const OwnedBstr displayString(text.c_str(), UINT(text.size()));
    const OwnedBstr activityId(ActivityId, UINT(std::size(ActivityId) - 1));
    uia.raiseNotification(provider, NotificationKindActionCompleted,
                          NotificationProcessingImportantMostRecent, displayString.get(), activityId.get());
    provider->Release();
}
