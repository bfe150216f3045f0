#include "Window.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "ApplicationObject.h"
#include "gdi/Surface.h"
#include "win/messaging/Messages.h"
#include "win/messaging/Resources.h"
#include "win/messaging/Timers.h"
#include "win/messaging/WindowClasses.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/WindowScreen.h"
#include "win/widgets/internal/WindowHost.h"

// TWindowsObject

TWindowsObject::TWindowsObject(TWindowsObject* parent, TModule* module)
    : Parent(parent), module_(module) {}

TWindowsObject::~TWindowsObject() {
    children_.clear();
    if (win::WindowHost* host = Host()) {
        win::KillTimersOf(HWindow);
        host->Detach();
    }
}

TModule* TWindowsObject::GetModule() const {
    return module_ ? module_ : win::CurrentApplicationObject().module;
}

TApplication* TWindowsObject::GetApplication() const {
    return GetApplicationObject();
}

win::WindowHost* TWindowsObject::Host() const {
    return win::FindWindowHost(HWindow);
}

bool TWindowsObject::Create() {
    if (Host()) return true;
    if (!CreateScreenWindow()) return false;
    windowMade_ = true;
    SetupWindow();
    return Host() != nullptr;
}

void TWindowsObject::SetupWindow() {
    for (const auto& child : children_) {
        if (child->IsAutoCreate() && !child->Host()) child->Create();
    }
}

bool TWindowsObject::CanClose() {
    return std::all_of(children_.begin(), children_.end(),
                       [](const auto& child) { return !child->Host() || child->CanClose(); });
}

void TWindowsObject::CloseWindow() {
    if (CanClose()) ShutDownWindow();
}

void TWindowsObject::ShutDownWindow() {
    win::WindowHost* host = Host();
    if (!host) return;
    // Owned windows go first, as they do with their owner.
    for (const auto& child : children_)
        child->ShutDownWindow();
    win::KillTimersOf(HWindow);
    SendMessage(HWindow, WM_DESTROY, 0, 0);
    host->Detach();
    HWindow = HWND{};
    if (const auto& application = win::CurrentApplicationObject(); application.windowDestroyed)
        application.windowDestroyed(*this);
}

void TWindowsObject::SetCaption(const char* title) {
    Title = title ? title : "";
    if (win::WindowHost* host = Host()) host->SetTitle(Title);
}

void TWindowsObject::Adopt(std::unique_ptr<TWindowsObject> child) {
    assert(child && child->Parent == this && "a child is adopted by its parent");
    ReleaseClosedChildren();
    children_.push_back(std::move(child));
}

void TWindowsObject::ReleaseClosedChildren() {
    std::erase_if(children_,
                  [](const auto& child) { return child->windowMade_ && !child->Host(); });
}

WORD TWindowsObject::Transfer(void*, WORD) {
    return 0;
}

void TWindowsObject::TransferData(WORD direction) {
    if (!TransferBuffer) return;
    auto* next = static_cast<char*>(TransferBuffer);
    for (const auto& child : children_) {
        if (child->IsTransferEnabled()) next += child->Transfer(next, direction);
    }
}

bool TWindowsObject::AttachControl(TControl&) {
    return false;
}

LRESULT TWindowsObject::HandleMessage(TMessage& msg) {
    if (!Respond(msg)) DefaultResponse(msg);
    return msg.Result;
}

bool TWindowsObject::Respond(TMessage&) {
    return false;
}

void TWindowsObject::DefaultResponse(TMessage& msg) {
    if (msg.Message == WM_CLOSE) {
        CloseWindow();
    } else if (msg.Message == WM_COMMAND && win::KeyOf(msg).kind == win::ResponseKind::Child) {
        DefChildProc(msg);
    }
}

void TWindowsObject::DefChildProc(TMessage&) {}

// TWindow

TWindow::TWindow(TWindowsObject* parent, const char* title, TModule* module)
    : TWindowsObject(parent, module) {
    Title = title ? title : "";
    // A window without a parent gets the full frame; one with a parent is made visible and
    // given its frame by the derived class.
    Attr.Style = parent ? WS_VISIBLE : WS_OVERLAPPEDWINDOW;
}

bool TWindow::Create() {
    if (!TWindowsObject::Create()) return false;
    if (Attr.Style & WS_VISIBLE) ShowWindow(HWindow, SW_SHOWNORMAL);
    return true;
}

void TWindow::AssignMenu(const char* menuName) {
    Attr.Menu = menuName ? menuName : "";
}

void TWindow::GetWindowClass(WNDCLASS& windowClass) {
    windowClass.style = 0;
    windowClass.hIcon = HICON{};
    windowClass.hCursor = HCURSOR{};
    windowClass.background = 0x00FFFFFF;
}

std::string TWindow::GetClassName() {
    return "OroviaWindow";
}

bool TWindow::Register() {
    WNDCLASS windowClass;
    GetWindowClass(windowClass);
    windowClass.className = GetClassName();
    return RegisterClass(windowClass) || win::FindWindowClass(windowClass.className).has_value();
}

void TWindow::Paint(HDC, PAINTSTRUCT&) {}

void TWindow::WMSize(TMessage&) {}

void TWindow::WMPaint(TMessage&) {
    win::PaintArea area;
    std::vector<RECT> painted;
    for (win::WindowHost* host = Host(); host && host->TakePaintArea(area); host = Host()) {
        HDC dc = gdi::CreateSurfaceDC(&host->ClientBitmap());
        gdi::SetClipRect(dc, area.rect);
        PAINTSTRUCT ps{dc, area.erase, area.rect};
        Paint(dc, ps);
        gdi::ReleaseSurfaceDC(dc);
        painted.push_back(area.rect);
    }
    if (win::WindowHost* host = Host()) host->ShowDrawn(painted);
}

void TWindow::DefaultResponse(TMessage& msg) {
    switch (msg.Message) {
        case WM_SIZE:
            WMSize(msg);
            break;
        case WM_PAINT:
            WMPaint(msg);
            break;
        default:
            TWindowsObject::DefaultResponse(msg);
    }
}

bool TWindow::CreateScreenWindow() {
    WNDCLASS windowClass;
    GetWindowClass(windowClass);
    windowClass.className = GetClassName();
    const win::MenuTemplate* menu = Attr.Menu.empty() ? nullptr : win::FindMenuTemplate(Attr.Menu);
    win::WindowHost* ownerHost = Parent ? win::FindWindowHost(Parent->HWindow) : nullptr;
    win::WindowHost* host = win::WindowHost::Make(*this, windowClass, Attr, menu, Title,
                                                  ownerHost ? ownerHost->Frame() : nullptr);
    host->SetIcon(windowClass.hIcon);
    host->titleSet = [this](const std::string& title) { Title = title; };
    HWindow = host->Handle();
    return true;
}
