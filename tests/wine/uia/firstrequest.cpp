// SPDX-License-Identifier: MIT
// Asks a window for its UI Automation root, as a screen reader does first
// when it meets a window: WM_GETOBJECT with UiaRootObjectId. A program
// built with the toolkit starts its accessibility bridge on that request.
//   uia-first-request.exe TITLE
// Exits 0 once the window has answered, 1 if no window has that title.
#include <windows.h>
#include <cstdio>

// The object id of a UI Automation root (the compiler's API header does
// not compile as C++).
constexpr LPARAM UiaRootObjectId = -25;

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia-first-request TITLE\n");
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) {
        std::fprintf(stderr, "no window with that title\n");
        return 1;
    }
    constexpr UINT AnswerMilliseconds = 10000;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, WM_GETOBJECT, 0, UiaRootObjectId, SMTO_ABORTIFHUNG, AnswerMilliseconds,
                             &result)) {
        std::fprintf(stderr, "the window did not answer\n");
        return 1;
    }
    return 0;
}
