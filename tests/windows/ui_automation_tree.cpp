// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What a Windows screen reader gets from a program's window: the UI Automation client's element
// tree of the top-level window titled TITLE, one element a line as "DEPTH CONTROL-TYPE NAME"
// (UTF-8, a line break in a name as \n and a backslash as \\), depth-first in the tree's order.
//     ui_automation_tree.exe TITLE
// Exits 0 with the tree; 2 when no such window shows within 10 s; 3 when the client or the
// window's element cannot be had, naming the call and its HRESULT.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <ole2.h>
#include <uiautomationclient.h>

#include <cstdio>
#include <string>

namespace {

// Control types by id, from uiautomationclient.h; others print as their number.
const char *control_type_name(CONTROLTYPEID id)
{
    switch (id) {
    case UIA_ButtonControlTypeId:
        return "button";
    case UIA_CheckBoxControlTypeId:
        return "check-box";
    case UIA_CustomControlTypeId:
        return "custom";
    case UIA_DocumentControlTypeId:
        return "document";
    case UIA_EditControlTypeId:
        return "edit";
    case UIA_GroupControlTypeId:
        return "group";
    case UIA_MenuBarControlTypeId:
        return "menu-bar";
    case UIA_HyperlinkControlTypeId:
        return "hyperlink";
    case UIA_ImageControlTypeId:
        return "image";
    case UIA_ListControlTypeId:
        return "list";
    case UIA_ListItemControlTypeId:
        return "list-item";
    case UIA_PaneControlTypeId:
        return "pane";
    case UIA_ProgressBarControlTypeId:
        return "progress-bar";
    case UIA_SeparatorControlTypeId:
        return "separator";
    case UIA_SliderControlTypeId:
        return "slider";
    case UIA_StatusBarControlTypeId:
        return "status-bar";
    case UIA_TextControlTypeId:
        return "text";
    case UIA_TitleBarControlTypeId:
        return "title-bar";
    case UIA_WindowControlTypeId:
        return "window";
    default:
        return nullptr;
    }
}

// A name on one line, in UTF-8.
std::string one_line(BSTR name)
{
    if (!name)
        return {};
    const int length = static_cast<int>(SysStringLen(name));
    const int size = WideCharToMultiByte(CP_UTF8, 0, name, length, nullptr, 0, nullptr, nullptr);
    std::string text(size > 0 ? size : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, name, length, text.data(), size, nullptr, nullptr);
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

int failed(const char *call, HRESULT result)
{
    std::fprintf(stderr, "ui_automation_tree: %s failed: HRESULT 0x%08lx\n", call,
                 static_cast<unsigned long>(result));
    return 3;
}

// Guards against a provider whose tree never ends.
constexpr int MAX_DEPTH = 40;
constexpr int MAX_ELEMENTS = 3000;

void print_tree(IUIAutomationTreeWalker *walker, IUIAutomationElement *element, int depth,
                int &count)
{
    if (++count > MAX_ELEMENTS || depth > MAX_DEPTH)
        return;
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    const char *type_name = control_type_name(type);
    std::printf("%d %s %s\n", depth, type_name ? type_name : std::to_string(type).c_str(),
                one_line(name).c_str());
    SysFreeString(name);
    IUIAutomationElement *child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        print_tree(walker, child, depth + 1, count);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

} // namespace

int main(int argc, char **argv)
{
    _setmode(_fileno(stdout), _O_BINARY); // lines end in \n, as a Unix reader expects
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_automation_tree TITLE\n");
        return 1;
    }
    std::wstring title(MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, title.data(), static_cast<int>(title.size()));
    HWND window = nullptr;
    for (int tries = 0; !window && tries < 100; ++tries) {
        window = FindWindowW(nullptr, title.c_str());
        if (!window)
            Sleep(100);
    }
    if (!window) {
        std::fprintf(stderr, "ui_automation_tree: no window titled \"%s\"\n", argv[1]);
        return 2;
    }

    HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(result))
        return failed("CoInitializeEx", result);
    IUIAutomation *automation = nullptr;
    result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                              reinterpret_cast<void **>(&automation));
    if (FAILED(result) || !automation)
        return failed("CoCreateInstance(CUIAutomation)", result);
    IUIAutomationElement *root = nullptr;
    result = automation->ElementFromHandle(window, &root);
    if (FAILED(result) || !root)
        return failed("IUIAutomation::ElementFromHandle", result);
    // The raw view, every element the providers give (a screen reader's control view is a part
    // of it): the client's own walker, or one made from the condition that every element meets
    // where the client has no ready-made walker (Wine's has none).
    IUIAutomationTreeWalker *walker = nullptr;
    result = automation->get_RawViewWalker(&walker);
    if (FAILED(result) || !walker) {
        IUIAutomationCondition *every = nullptr;
        result = automation->CreateTrueCondition(&every);
        if (FAILED(result) || !every)
            return failed("IUIAutomation::CreateTrueCondition", result);
        result = automation->CreateTreeWalker(every, &walker);
        every->Release();
        if (FAILED(result) || !walker)
            return failed("IUIAutomation::CreateTreeWalker", result);
    }
    int count = 0;
    print_tree(walker, root, 0, count);
    std::fflush(stdout);
    walker->Release();
    root->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
