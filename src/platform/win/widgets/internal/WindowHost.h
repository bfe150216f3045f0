#pragma once
// The screen side of one window. A top-level window is a Qt top-level widget with the menu bar and
// a client widget that shows the window's client bitmap. The bitmap is persistent: drawing
// through GetDC lands in it at once and the widget shows it; exposure by other windows only shows
// it again. A resize keeps the old pixels, sends the size message and asks for a paint of the
// newly exposed area only. A dialog is a top-level frame without a client bitmap whose controls
// are child windows: a Qt control widget each, or, for a registered class, a client widget with a
// bitmap of its own that is painted as a top-level window's is. Platform-internal.

#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdi/Bitmap.h"
#include "win/messaging/Menu.h"
#include "win/messaging/MessageTarget.h"
#include "win/messaging/WindowAttributes.h"

class QAction;
class QMouseEvent;
class QMenuBar;

namespace win {

class WindowHost;

class ClientWidget : public QWidget {
public:
    ClientWidget(WindowHost& host, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The client pixel under the mouse, the magnification undone.
    QPoint ClientPoint(const QMouseEvent* event) const;

    WindowHost& host_;
};

// The top-level widget. It owns its host: the host goes when the widget goes.
class FrameWidget : public QWidget {
public:
    FrameWidget(WindowHost* host, QWidget* owner);
    ~FrameWidget() override;

    HWND HostHandle() const;
    WindowHost* Host() const { return host_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WindowHost* host_;
};

struct PaintArea {
    RECT rect;
    bool erase = false;
};

class WindowHost {
public:
    // Makes the screen window whose messages go to `target`. The host belongs to its frame widget;
    // `ownerFrame` is the frame of the owning window, if any (an owned window stays above its
    // owner).
    static WindowHost* Make(MessageTarget& target, const WNDCLASS& windowClass,
                            const TWindowAttr& attr, const MenuTemplate* menu,
                            const std::string& title, QWidget* ownerFrame);
    // Makes the frame of a dialog whose client area lies at `placement` (screen pixels), above
    // `ownerFrame` if given. Its controls are made with MakeChild.
    static WindowHost* MakeDialog(MessageTarget& target, DWORD style, const RECT& placement,
                                  const std::string& title, QWidget* ownerFrame);
    // Makes a child window of `parent` at `placement` (pixels of the parent's client area):
    // `widget`, a control, or when it is null a client widget with a bitmap of its own. The host
    // belongs to the widget and goes with it.
    static WindowHost* MakeChild(MessageTarget& target, const WNDCLASS& windowClass, HWND parent,
                                 const RECT& placement, QWidget* widget);
    // The host of a window's own widget (a frame, a control), or nullptr.
    static WindowHost* OfWidget(const QWidget* widget);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    HWND Handle() const { return hwnd_; }
    HMENU MenuHandle() const { return menuHandle_; }
    gdi::Bitmap& ClientBitmap() { return *bitmap_; }
    // Shared with the DCs drawing on it, so that a DC kept past the window stays harmless.
    std::shared_ptr<gdi::Bitmap> SharedClientBitmap() { return bitmap_; }
    UINT ClassStyle() const { return classStyle_; }
    // The top-level widget the window lies in (a child window's is its dialog's).
    QWidget* Frame() { return frame_ ? frame_ : (outer_ ? outer_->window() : nullptr); }
    // The window's own outermost widget: the frame, or a child window's widget.
    QWidget* Widget() { return outer_; }
    ClientWidget* Client() { return client_; }
    // The parent of a child window; the null handle for a top-level window.
    HWND Parent() const { return parent_; }
    int ControlId() const { return controlId_; }
    void SetControlId(int id) { controlId_ = id; }

    // While an owned dialog runs modally its owner takes no input: presses, menu choices and
    // close requests are ignored. Calls nest.
    void EnableInput(bool enable);
    bool InputEnabled() const { return inputDisabled_ == 0; }

    // A window being taken down receives no more notifications from its controls.
    void SetClosing() { closing_ = true; }
    bool IsClosing() const { return closing_; }

    void SetTitle(const std::string& title);
    void SetIcon(HICON icon);
    // Shows the window; the first show sends the size message and paints everything.
    void Show(int showMode);
    // Shows again the client areas drawn on (client pixels), at once: drawing through a window
    // DC reaches the screen as it is made, even while the program stays busy. Only those areas
    // are painted; areas drawn while nothing is shown wait for the next showing.
    void ShowDrawn(const std::vector<RECT>& areas);
    // Paints now the areas drawn and not yet shown; nothing when none wait.
    void ShowWaiting();
    // The client areas drawn and not yet shown, in client pixels.
    const QRegion& WaitingToShow() const { return unshown_; }
    // The widget painted `widgetArea` (widget pixels): the client pixels whose blocks lie wholly
    // in it are shown.
    void Shown(const QRegion& widgetArea);

    // Adds an area to be painted at the next paint message, which is posted.
    void Invalidate(const RECT& area, bool erase);
    void InvalidateAll(bool erase);
    // Sends the paint message now when areas are waiting.
    void DeliverPaint();
    // The next waiting area, removed from the list; false when none is left.
    bool TakePaintArea(PaintArea& area);

    // Ends the screen window: the handle names nothing from now on and the widgets go, at once
    // or, while a message is being handled, when the message loop next runs.
    void Detach();

    // From the widgets.
    void LayoutFrame();
    void ClientResized(int width, int height);
    void MouseMessage(UINT message, int x, int y);
    // A key the window handles: the arrows, Escape and the brackets (also with Shift), or +, -
    // and 0 with Ctrl.
    void KeyMessage(UINT virtualKey, bool control, bool shift = false);

    // Each client pixel shown as a block of magnification x magnification; the frame follows.
    int Magnification() const { return magnification_; }
    // Brought down to what fits the screen's free area.
    void SetMagnification(int factor);
    int LargestMagnification() const;

    // The text shown beside the pointer over the client area; empty when none is.
    const std::string& PointerTipText() const { return pointerTip_; }
    void SetPointerTipText(std::string text) { pointerTip_ = std::move(text); }
    // The pointer moved over the client area (with the left button held, or not), or left it.
    // With `shift` when Shift is held, as the move message's MK_SHIFT says.
    void PointerMoved(int x, int y, bool leftHeld, bool shift);
    void PointerLeft();
    // Takes the pointer's text away, if one is shown.
    void HidePointerTip();
    void CloseRequested();

    // Told of the title SetWindowText gives a top-level window, for its window object.
    std::function<void(const std::string& title)> titleSet;

    // The Qt action that chooses `command` from the menu bar, or nullptr.
    QAction* ActionFor(UINT command) const;

private:
    WindowHost(MessageTarget& target, const WNDCLASS& windowClass);
    void Anchor(QWidget* widget);
    void BuildFrame(const TWindowAttr& attr, const std::string& title, QWidget* ownerFrame);
    void BuildMenuBar();
    int MenuBarHeight(int width) const;
    void SyncAction(UINT command);
    void SendSize();
    void WaitUntilExposed();
    void SchedulePaint();
    void FillBackground(const RECT& area);
    void KeepWithinScreen();

    HWND hwnd_;
    UINT classStyle_ = 0;
    COLORREF background_ = 0x00FFFFFF;
    std::shared_ptr<gdi::Bitmap> bitmap_ = std::make_shared<gdi::Bitmap>();
    std::unique_ptr<Menu> menu_;
    HMENU menuHandle_;
    FrameWidget* frame_ = nullptr;  // top-level windows
    ClientWidget* client_ = nullptr;
    QWidget* outer_ = nullptr;  // the frame, or a child window's widget
    HWND parent_;
    int controlId_ = 0;
    int inputDisabled_ = 0;
    bool closing_ = false;
    QMenuBar* menuBar_ = nullptr;
    std::multimap<UINT, QAction*> actions_;
    std::vector<PaintArea> pendingPaint_;
    bool paintScheduled_ = false;
    bool shown_ = false;
    bool sizeSent_ = false;
    int magnification_ = 1;
    QRegion unshown_;  // client pixels drawn and not yet painted on the widget
    std::string pointerTip_;
};

}  // namespace win
