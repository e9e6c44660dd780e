// SPDX-License-Identifier: MIT
// A stand-in for the system's UIAutomationCore.dll that records what a
// program tells UI Automation, for the tests under Wine, whose own library
// has no notification events and raises nothing. It answers that clients
// are listening, as when a screen reader runs, and writes one line for
// every notification, automation event and property change into the file
// that UIA_RECORD_FILE names (a Windows path), in UTF-8. What it knows of
// an element it reads from the element's own provider, in process: its
// control type and name, and for a focus change the dialog it lies in with
// what that dialog holds, as a screen reader reads a dialog out. Otherwise
// it offers nothing: no client of its own, no tree of its own.
// Only ever installed into a test's private Wine prefix, never shipped.
#include <windows.h>
#include <cstdio>
#include <iterator>
#include <ole2.h>
#include <string>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

// Identifiers and an interface of UI Automation that the compiler's
// headers lack, by their documented values.
constexpr long ButtonControlType = 50000, EditControlType = 50004, ImageControlType = 50006,
               SpinnerControlType = 50016, StatusBarControlType = 50017, TextControlType = 50020,
               CustomControlType = 50025, GroupControlType = 50026, WindowControlType = 50032,
               PaneControlType = 50033;
constexpr long AutomationFocusChangedEvent = 20005, InvokedEvent = 20009, TextSelectionChangedEvent = 20014,
               TextChangedEvent = 20015, WindowOpenedEvent = 20016, WindowClosedEvent = 20017,
               SystemAlertEvent = 20023;

MIDL_INTERFACE("36dc7aef-33e6-4691-afe1-2be7274b3d33")
IRangeValueProvider : public IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE SetValue(double value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(double *value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL * readOnly) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Maximum(double *maximum) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Minimum(double *minimum) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LargeChange(double *change) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SmallChange(double *change) = 0;
};
__CRT_UUID_DECL(IRangeValueProvider, 0x36dc7aef, 0x33e6, 0x4691, 0xaf, 0xe1, 0x2b, 0xe7, 0x27, 0x4b, 0x3d,
                0x33)

namespace {

std::string utf8(const wchar_t *text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    if (length < 0 && !result.empty())
        result.pop_back(); // the terminating zero
    return result;
}

std::string utf8(BSTR text)
{
    return text ? utf8(text, int(SysStringLen(text))) : std::string();
}

void record(const std::string &line)
{
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"UIA_RECORD_FILE", path, MAX_PATH))
        return;
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

struct Named
{
    long id;
    const char *name;
};

constexpr Named ControlTypes[] = {
    {ButtonControlType, "Button"},       {EditControlType, "Edit"}, {GroupControlType, "Group"},
    {ImageControlType, "Image"},         {PaneControlType, "Pane"}, {SpinnerControlType, "Spinner"},
    {StatusBarControlType, "StatusBar"}, {TextControlType, "Text"}, {WindowControlType, "Window"},
    {CustomControlType, "Custom"},
};

constexpr Named Events[] = {
    {AutomationFocusChangedEvent, "AutomationFocusChanged"},
    {WindowOpenedEvent, "WindowOpened"},
    {WindowClosedEvent, "WindowClosed"},
    {InvokedEvent, "Invoked"},
    {SystemAlertEvent, "SystemAlert"},
    {TextChangedEvent, "TextChanged"},
    {TextSelectionChangedEvent, "TextSelectionChanged"},
};

constexpr Named Properties[] = {
    {UIA_NamePropertyId, "Name"},
    {UIA_ValueValuePropertyId, "Value.Value"},
    {UIA_RangeValueValuePropertyId, "RangeValue.Value"},
    {UIA_ToggleToggleStatePropertyId, "Toggle.ToggleState"},
    {UIA_IsEnabledPropertyId, "IsEnabled"},
};

constexpr Named NotificationKinds[] = {
    {0, "ItemAdded"}, {1, "ItemRemoved"}, {2, "ActionCompleted"}, {3, "ActionAborted"}, {4, "Other"},
};

constexpr Named NotificationProcessings[] = {
    {0, "ImportantAll"}, {1, "ImportantMostRecent"},   {2, "All"},
    {3, "MostRecent"},   {4, "CurrentThenMostRecent"},
};

template <size_t N>
std::string nameOf(const Named (&table)[N], long id)
{
    for (const Named &entry : table) {
        if (entry.id == id)
            return entry.name;
    }
    return std::to_string(id);
}

std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

// A variant's value as text, where it is a number, a truth or a string.
std::string valueText(const VARIANT &value)
{
    char number[64];
    switch (value.vt) {
    case VT_BSTR:
        return quoted(utf8(value.bstrVal));
    case VT_I4:
        return std::to_string(value.lVal);
    case VT_R8:
        std::snprintf(number, sizeof number, "%g", value.dblVal);
        return number;
    case VT_BOOL:
        return value.boolVal ? "true" : "false";
    case VT_EMPTY:
        return "(empty)";
    default:
        return "(type " + std::to_string(value.vt) + ")";
    }
}

VARIANT property(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value)))
        VariantInit(&value);
    return value;
}

std::string stringProperty(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value = property(element, id);
    std::string text = value.vt == VT_BSTR ? utf8(value.bstrVal) : std::string();
    VariantClear(&value);
    return text;
}

bool boolProperty(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value = property(element, id);
    const bool result = value.vt == VT_BOOL && value.boolVal;
    VariantClear(&value);
    return result;
}

// Control type and name, as a screen reader first says them.
std::string describe(IRawElementProviderSimple *element)
{
    if (!element)
        return "(none)";
    VARIANT type = property(element, UIA_ControlTypePropertyId);
    std::string text = type.vt == VT_I4 ? nameOf(ControlTypes, type.lVal) : std::string("(no control type)");
    VariantClear(&type);
    return text + " " + quoted(stringProperty(element, UIA_NamePropertyId));
}

// Where the element offers a range, its bounds.
std::string rangeOf(IRawElementProviderSimple *element)
{
    IUnknown *pattern = nullptr;
    if (FAILED(element->GetPatternProvider(UIA_RangeValuePatternId, &pattern)) || !pattern)
        return {};
    IRangeValueProvider *range = nullptr;
    std::string text;
    if (SUCCEEDED(
            pattern->QueryInterface(__uuidof(IRangeValueProvider), reinterpret_cast<void **>(&range)))) {
        double minimum = 0, maximum = 0, value = 0;
        range->get_Minimum(&minimum);
        range->get_Maximum(&maximum);
        range->get_Value(&value);
        char bounds[128];
        std::snprintf(bounds, sizeof bounds, " (value %g, %g to %g)", value, minimum, maximum);
        text = bounds;
        range->Release();
    }
    pattern->Release();
    return text;
}

IRawElementProviderFragment *fragmentOf(IUnknown *element)
{
    IRawElementProviderFragment *fragment = nullptr;
    if (!element
        || FAILED(element->QueryInterface(__uuidof(IRawElementProviderFragment),
                                          reinterpret_cast<void **>(&fragment))))
        return nullptr;
    return fragment;
}

IRawElementProviderSimple *simpleOf(IUnknown *element)
{
    IRawElementProviderSimple *simple = nullptr;
    if (!element
        || FAILED(
            element->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void **>(&simple))))
        return nullptr;
    return simple;
}

// What a dialog holds, child by child, in the order a screen reader reads
// it out.
std::string contentsOf(IRawElementProviderFragment *dialog)
{
    std::string text;
    IRawElementProviderFragment *child = nullptr;
    dialog->Navigate(NavigateDirection_FirstChild, &child);
    while (child) {
        if (IRawElementProviderSimple *simple = simpleOf(child)) {
            text += (text.empty() ? "" : ", ") + describe(simple);
            simple->Release();
        }
        IRawElementProviderFragment *next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
    return text;
}

// For the element that took the focus: the nearest ancestor marked as a
// dialog, with its contents.
std::string dialogAround(IRawElementProviderSimple *element)
{
    IRawElementProviderFragment *node = fragmentOf(element);
    std::string text;
    while (node) {
        IRawElementProviderFragment *parent = nullptr;
        node->Navigate(NavigateDirection_Parent, &parent);
        node->Release();
        node = parent;
        if (!node)
            break;
        IRawElementProviderSimple *simple = simpleOf(node);
        if (simple && boolProperty(simple, UIA_IsDialogPropertyId)) {
            text = " in dialog " + describe(simple) + " holding " + contentsOf(node);
            simple->Release();
            node->Release();
            break;
        }
        if (simple)
            simple->Release();
    }
    return text;
}

// The host provider of a window, which is all this library offers of its
// own: it names the window it stands for.
class HostProvider final : public IRawElementProviderSimple
{
public:
    explicit HostProvider(HWND window)
        : m_window(window)
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID id, VARIANT *value) override
    {
        VariantInit(value);
        if (id == UIA_ControlTypePropertyId) {
            value->vt = VT_I4;
            value->lVal = WindowControlType;
        } else if (id == UIA_NamePropertyId) {
            wchar_t title[512] = {};
            GetWindowTextW(m_window, title, int(std::size(title)));
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocString(title);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    HWND m_window;
    LONG m_references = 1;
};

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *)
{
    return 0;
}

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = window ? new HostProvider(window) : nullptr;
    return window ? S_OK : E_INVALIDARG;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple *element, EVENTID id)
{
    std::string line = "event " + nameOf(Events, id) + " on " + describe(element);
    if (element && id == AutomationFocusChangedEvent)
        line += dialogAround(element);
    record(line);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple *element, PROPERTYID id, VARIANT,
                                           VARIANT newValue)
{
    std::string line =
        "property " + nameOf(Properties, id) + " = " + valueText(newValue) + " on " + describe(element);
    if (element && id == UIA_RangeValueValuePropertyId)
        line += rangeOf(element);
    record(line);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple *element, int kind, int processing,
                              BSTR displayString, BSTR activityId)
{
    record("notification " + nameOf(NotificationKinds, kind) + " "
           + nameOf(NotificationProcessings, processing) + " activity " + quoted(utf8(activityId)) + " on "
           + describe(element) + ": " + quoted(utf8(displayString)));
    return S_OK;
}

} // extern "C"
