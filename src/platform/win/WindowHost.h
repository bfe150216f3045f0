#pragma once
// The screen side of one window: a Qt top-level widget with the menu bar and a client widget that
// shows the window's client bitmap. The bitmap is persistent: drawing through GetDC lands in it at
// once and the widget shows it; exposure by other windows only shows it again. A resize keeps the
// old pixels, sends the size message and asks for a paint of the newly exposed area only.
// Platform-internal.

#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "Menu.h"
#include "Window.h"
#include "gdi/Bitmap.h"

class QAction;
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

private:
    WindowHost& host_;
};

// The top-level widget. It owns its host: the host goes when the widget goes.
class FrameWidget : public QWidget {
public:
    FrameWidget(WindowHost* host, QWidget* owner);
    ~FrameWidget() override;

    HWND hostHandle() const;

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
    // Makes the screen window of `owner`. The host belongs to its frame widget; `ownerFrame` is the
    // frame of the owning window, if any (an owned window stays above its owner).
    static WindowHost* Make(TWindowsObject& owner, const WNDCLASS& windowClass,
                            const TWindowAttr& attr, const MenuTemplate* menu,
                            const std::string& title, QWidget* ownerFrame);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    HWND hwnd() const { return hwnd_; }
    HMENU menuHandle() const { return menuHandle_; }
    Menu* menu() { return menu_.get(); }
    TWindowsObject& owner() { return owner_; }
    gdi::Bitmap& clientBitmap() { return *bitmap_; }
    // Shared with the DCs drawing on it, so that a DC kept past the window stays harmless.
    std::shared_ptr<gdi::Bitmap> sharedClientBitmap() { return bitmap_; }
    UINT classStyle() const { return classStyle_; }
    QWidget* frame() { return frame_; }
    ClientWidget* client() { return client_; }

    void SetTitle(const std::string& title);
    void SetIcon(HICON icon);
    // Shows the window; the first show sends the size message and paints everything.
    void Show(int showMode);
    // Shows the client bitmap again (after drawing on it).
    void Refresh();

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
    void CloseRequested();

    // The Qt action that chooses `command` from the menu bar, or nullptr.
    QAction* ActionFor(UINT command) const;

private:
    WindowHost(TWindowsObject& owner, const WNDCLASS& windowClass);
    void BuildFrame(const TWindowAttr& attr, const std::string& title, QWidget* ownerFrame);
    void BuildMenuBar();
    int MenuBarHeight(int width) const;
    void SyncAction(UINT command);
    void SendSize();
    void WaitUntilExposed();
    void SchedulePaint();
    void FillBackground(const RECT& area);

    TWindowsObject& owner_;
    HWND hwnd_;
    UINT classStyle_ = 0;
    COLORREF background_ = 0x00FFFFFF;
    std::shared_ptr<gdi::Bitmap> bitmap_ = std::make_shared<gdi::Bitmap>();
    std::unique_ptr<Menu> menu_;
    HMENU menuHandle_;
    FrameWidget* frame_ = nullptr;
    ClientWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::multimap<UINT, QAction*> actions_;
    std::vector<PaintArea> pendingPaint_;
    bool paintScheduled_ = false;
    bool shown_ = false;
    bool sizeSent_ = false;
};

}  // namespace win
