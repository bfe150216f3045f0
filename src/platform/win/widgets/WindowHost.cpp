#include "win/widgets/internal/WindowHost.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "gdi/internal/ProgramText.h"
#include "gdi/internal/QtImage.h"
#include "win/messaging/FrameMetrics.h"
#include "win/messaging/KeyState.h"
#include "win/messaging/MagnificationLimits.h"
#include "win/messaging/Messages.h"
#include "win/messaging/PauseState.h"
#include "win/messaging/internal/MessageDispatch.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/IconTable.h"
#include "win/widgets/internal/KeyTable.h"
#include "win/widgets/internal/MagnificationFit.h"

namespace win {

namespace {

Qt::WindowFlags FlagsFor(DWORD style, Qt::WindowType type) {
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Ties a child window's host to its widget: the host goes when the widget goes.
class HostAnchor : public QObject {
public:
    HostAnchor(WindowHost* host, QWidget* widget) : QObject(widget), host_(host) {}
    ~HostAnchor() override { delete host_; }
    HostAnchor(const HostAnchor&) = delete;
    HostAnchor& operator=(const HostAnchor&) = delete;

    WindowHost* Host() const { return host_; }

private:
    WindowHost* host_;
};

// Drawn areas waiting to be shown are kept apart up to this many rectangles.
constexpr int MaxWaitingRects = 64;

// Windows made in memory only, for pictures drawn without a display: nobody would see them
// exposed or repainted.
bool NothingIsShown() {
    static const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    return offscreen;
}

// The client pixels whose blocks of n x n widget pixels meet `widgetArea`.
QRect BlocksMeeting(const QRect& widgetArea, int n) {
    return {QPoint(widgetArea.left() / n, widgetArea.top() / n),
            QPoint(widgetArea.right() / n, widgetArea.bottom() / n)};
}

// The plain image a painter on a widget writes (the window's backing store) and where the widget's
// corner lands on it, when the widget's pixels can be written there directly: a 32-bit ARGB
// image at one device pixel per pixel, moved but not scaled.
QImage* PlainTarget(QPainter& painter, QPoint& corner) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) return nullptr;
    auto* image = dynamic_cast<QImage*>(engine->paintDevice());
    const QTransform toDevice = painter.deviceTransform();
    const bool argb32 =
        image != nullptr &&
        (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
         image->format() == QImage::Format_ARGB32_Premultiplied);
    if (!argb32 || image->devicePixelRatio() != 1.0 || toDevice.type() > QTransform::TxTranslate)
        return nullptr;
    corner = QPoint(qRound(toDevice.dx()), qRound(toDevice.dy()));
    return image;
}

}  // namespace

ClientWidget::ClientWidget(WindowHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The window hears of the pointer moving over it, not only of presses.
    setMouseTracking(true);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    const int n = host_.Magnification();
    const gdi::Bitmap& bitmap = host_.ClientBitmap();
    const QRect blocks(0, 0, bitmap.Width() * n, bitmap.Height() * n);
    QPainter painter(this);
    // Past the last whole block the widget shows no client pixel.
    for (const QRect& rest : event->region() - blocks)
        painter.fillRect(rest, palette().window());
    // Only the parts asked for, each on its own: a large window repainted for a few small
    // changes stays quick.
    const QRegion asked = event->region() & blocks;
    QPoint corner;
    if (QImage* target = n == 1 ? PlainTarget(painter, corner) : nullptr) {
        // The bitmap's rows written straight into the window's image, in one pass shared
        // between threads, instead of through a converted copy.
        for (const QRect& area : asked)
            gdi::CopyIntoOpaqueImage(bitmap, area, *target, corner + area.topLeft());
    } else {
        painter.scale(n, n);  // without smoothing: each client pixel repeated as an n x n block
        for (const QRect& area : asked) {
            const QRect pixels = BlocksMeeting(area, n);
            painter.drawImage(pixels.topLeft(), gdi::ToQImage(bitmap, pixels));
        }
    }
    host_.Shown(event->region());
}

void ClientWidget::resizeEvent(QResizeEvent*) {
    const int n = host_.Magnification();
    host_.ClientResized(width() / n, height() / n);
}

QPoint ClientWidget::ClientPoint(const QMouseEvent* event) const {
    const QPoint p = event->position().toPoint();
    const int n = host_.Magnification();
    return {p.x() / n, p.y() / n};
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = ClientPoint(event);
    host_.MouseMessage(WM_LBUTTONDOWN, p.x(), p.y());
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = ClientPoint(event);
    host_.MouseMessage(WM_LBUTTONUP, p.x(), p.y());
}

// The keys a window is told of; the rest (menu letters with Alt among them) go on as usual.
void ClientWidget::keyPressEvent(QKeyEvent* event) {
    // Brackets take Shift or AltGr on some keyboards; Ctrl and Alt keep their own meanings.
    const Qt::KeyboardModifiers commandKeys =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool bracket =
        event->key() == Qt::Key_BracketLeft || event->key() == Qt::Key_BracketRight;
    if (held == Qt::NoModifier || held == Qt::KeypadModifier ||
        (bracket && !(held & commandKeys))) {
        if (const UINT virtualKey = WindowKeyOf(event->key(), KeyHeld::Nothing)) {
            host_.KeyMessage(virtualKey, false);
            return;
        }
    }
    // A brace is the bracket key, with Shift held.
    if (!(held & commandKeys)) {
        if (const UINT virtualKey = WindowKeyOf(event->key(), KeyHeld::Shift)) {
            host_.KeyMessage(virtualKey, false, true);
            return;
        }
    }
    if ((held & Qt::ControlModifier) && !(held & (Qt::AltModifier | Qt::MetaModifier))) {
        if (const UINT virtualKey = WindowKeyOf(event->key(), KeyHeld::Control)) {
            host_.KeyMessage(virtualKey, true);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = ClientPoint(event);
    host_.PointerMoved(p.x(), p.y(), (event->buttons() & Qt::LeftButton) != 0,
                       (event->modifiers() & Qt::ShiftModifier) != 0);
}

void ClientWidget::leaveEvent(QEvent*) {
    host_.PointerLeft();
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = ClientPoint(event);
    // Without CS_DBLCLKS in its class a window sees the second click as a plain press.
    const bool doubleClicks = (host_.ClassStyle() & CS_DBLCLKS) != 0;
    host_.MouseMessage(doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, p.x(), p.y());
}

FrameWidget::FrameWidget(WindowHost* host, QWidget* owner)
    : QWidget(owner, Qt::Window), host_(host) {}

FrameWidget::~FrameWidget() {
    delete host_;
}

HWND FrameWidget::HostHandle() const {
    return host_->Handle();
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The window closes by its own close path (which may refuse), never by Qt's.
    event->ignore();
    host_->CloseRequested();
}

void FrameWidget::resizeEvent(QResizeEvent*) {
    host_->LayoutFrame();
}

WindowHost* WindowHost::Make(MessageTarget& target, const WNDCLASS& windowClass,
                             const TWindowAttr& attr, const MenuTemplate* menu,
                             const std::string& title, QWidget* ownerFrame) {
    auto* host = new WindowHost(target, windowClass);
    if (menu) {
        host->menu_ = std::make_unique<Menu>(*menu);
        host->menuHandle_ = RegisterMenu(host->menu_.get());
        host->menu_->onChange = [host](UINT command) { host->SyncAction(command); };
    }
    host->BuildFrame(attr, title, ownerFrame);
    return host;
}

WindowHost* WindowHost::MakeDialog(MessageTarget& target, DWORD style, const RECT& placement,
                                   const std::string& title, QWidget* ownerFrame) {
    auto* host = new WindowHost(target, WNDCLASS{});
    host->frame_ = new FrameWidget(host, ownerFrame);
    host->outer_ = host->frame_;
    host->frame_->setWindowFlags(FlagsFor(style, Qt::Dialog));
    host->frame_->setWindowTitle(gdi::FromProgramText(title));
    host->frame_->setFixedSize(placement.Width(), placement.Height());
    host->frame_->move(placement.left, placement.top);
    return host;
}

WindowHost* WindowHost::MakeChild(MessageTarget& target, const WNDCLASS& windowClass, HWND parent,
                                  const RECT& placement, QWidget* widget) {
    WindowHost* parentHost = FindWindowHost(parent);
    QWidget* parentWidget = parentHost ? parentHost->Widget() : nullptr;
    auto* host = new WindowHost(target, windowClass);
    host->parent_ = parent;
    if (widget) {
        if (widget->parentWidget() != parentWidget) widget->setParent(parentWidget);
    } else {
        *host->bitmap_ = gdi::Bitmap(placement.Width(), placement.Height(), host->background_);
        host->client_ = new ClientWidget(*host, parentWidget);
        widget = host->client_;
    }
    host->outer_ = widget;
    widget->setGeometry(placement.left, placement.top, placement.Width(), placement.Height());
    widget->show();  // with its dialog
    host->Anchor(widget);
    return host;
}

void WindowHost::Anchor(QWidget* widget) {
    new HostAnchor(this, widget);
}

WindowHost* WindowHost::OfWidget(const QWidget* widget) {
    if (!widget) return nullptr;
    if (auto* frame = dynamic_cast<const FrameWidget*>(widget)) return frame->Host();
    for (QObject* child : widget->children()) {
        if (auto* anchor = dynamic_cast<HostAnchor*>(child)) return anchor->Host();
    }
    return nullptr;
}

WindowHost::WindowHost(MessageTarget& target, const WNDCLASS& windowClass)
    : hwnd_(RegisterWindow(this, &target)),
      classStyle_(windowClass.style),
      background_(windowClass.background) {}

WindowHost::~WindowHost() {
    UnregisterWindow(hwnd_);
    UnregisterMenu(menuHandle_);
}

void WindowHost::BuildFrame(const TWindowAttr& attr, const std::string& title,
                            QWidget* ownerFrame) {
    const int outerW = attr.W == CW_USEDEFAULT ? 400 : attr.W;
    const int outerH = attr.H == CW_USEDEFAULT ? 300 : attr.H;
    const ClientSize size = ClientSizeFor(attr.Style, menu_ != nullptr, outerW, outerH);
    // The background is left pending: the first paint erases it anyway, so a large window's
    // pixels are reached once, by the paint, instead of filled here as well.
    *bitmap_ = gdi::Bitmap(size.width, size.height, background_, bitmap_->ReleasePixels());

    frame_ = new FrameWidget(this, ownerFrame);
    outer_ = frame_;
    // Only a dialog-type window is marked for the window manager as its owner's (X11's
    // WM_TRANSIENT_FOR), which keeps it above its owner and gives it the focus when it opens.
    frame_->setWindowFlags(FlagsFor(attr.Style, ownerFrame ? Qt::Dialog : Qt::Window));
    frame_->setWindowTitle(gdi::FromProgramText(title));
    if (menu_) BuildMenuBar();
    client_ = new ClientWidget(*this, frame_);
    frame_->resize(size.width, size.height + MenuBarHeight(size.width));
    if (!(attr.Style & WS_THICKFRAME)) frame_->setFixedSize(frame_->size());
    if (attr.X != CW_USEDEFAULT && attr.Y != CW_USEDEFAULT) frame_->move(attr.X, attr.Y);
    LayoutFrame();
}

void WindowHost::SetIcon(HICON icon) {
    if (frame_ && icon) frame_->setWindowIcon(IconOf(icon));
}

int WindowHost::MenuBarHeight(int width) const {
    if (!menuBar_) return 0;
    // A narrow window wraps its menu bar onto more lines.
    const int wrapped = menuBar_->heightForWidth(width);
    return wrapped > 0 ? wrapped : menuBar_->sizeHint().height();
}

void WindowHost::LayoutFrame() {
    if (!frame_ || !client_) return;
    const int menuHeight = MenuBarHeight(frame_->width());
    if (menuBar_) menuBar_->setGeometry(0, 0, frame_->width(), menuHeight);
    client_->setGeometry(0, menuHeight, frame_->width(),
                         std::max(0, frame_->height() - menuHeight));
}

void WindowHost::BuildMenuBar() {
    menuBar_ = new QMenuBar(frame_);
    for (const Popup& popup : menu_->Popups()) {
        QMenu* qmenu = menuBar_->addMenu(gdi::FromProgramText(popup.text));
        for (const MenuItem& item : popup.items) {
            if (item.IsSeparator()) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(gdi::FromProgramText(item.text));
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
            const UINT command = item.command;
            const HWND hwnd = hwnd_;
            QObject::connect(action, &QAction::triggered, action, [this, hwnd, command] {
                SendMessage(hwnd, WM_COMMAND, command, 0);
                // Qt flips a checkable action by itself; the menu state decides.
                if (FindWindowHost(hwnd) == this) SyncAction(command);
            });
            actions_.emplace(command, action);
            SyncAction(command);
        }
    }
}

void WindowHost::SyncAction(UINT command) {
    const MenuItem* item = menu_ ? menu_->Find(command) : nullptr;
    if (!item) return;
    auto [first, last] = actions_.equal_range(command);
    for (auto it = first; it != last; ++it) {
        QAction* action = it->second;
        action->setEnabled(item->IsChoosable());
        // Only a checked item shows a mark, as on the original menus; an unchecked one shows
        // no empty box either.
        action->setCheckable(item->checked);
        action->setChecked(item->checked);
    }
}

QAction* WindowHost::ActionFor(UINT command) const {
    auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void WindowHost::SetTitle(const std::string& title) {
    if (frame_) frame_->setWindowTitle(gdi::FromProgramText(title));
}

void WindowHost::Show(int showMode) {
    if (!outer_ || showMode == SW_HIDE) return;
    outer_->show();
    // Only outside any message: waiting runs other queued work, which must not interleave with a
    // handler. That leaves the program's start, before its message loop.
    if (frame_ && !shown_ && !IsHandlingMessage()) {
        const QPointer<QWidget> alive(frame_);
        WaitUntilExposed();
        if (!alive) return;  // closed meanwhile: this host went with its frame
    }
    shown_ = true;
    // The window manager's frame is known once the window shows: a magnification chosen before
    // may be too large with it.
    if (client_ && magnification_ > LargestMagnification())
        SetMagnification(LargestMagnification());
    // The client bitmap outlives hiding, so only the first show has anything to paint.
    if (sizeSent_) return;
    SendSize();
    InvalidateAll(false);
}

void WindowHost::WaitUntilExposed() {
    if (NothingIsShown()) return;
    // Until the window system shows the window, what is drawn on it (a start-up picture drawn
    // right after the first show) would not reach the screen. Input is not handled meanwhile,
    // nor this window's paint: that is asked for only after the wait.
    QWindow* window = frame_->windowHandle();
    const QDeadlineTimer deadline(1000);
    while (window != nullptr && !window->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

void WindowHost::ShowDrawn(const std::vector<RECT>& areas) {
    if (!client_) return;
    for (const RECT& area : areas)
        unshown_ += QRect(area.left, area.top, area.Width(), area.Height());
    // Many scattered areas waiting (drawn while nothing is shown) become their bounding box.
    if (unshown_.rectCount() > MaxWaitingRects) unshown_ = unshown_.boundingRect();
    if (shown_ && !NothingIsShown()) ShowWaiting();
}

void WindowHost::ShowWaiting() {
    unshown_ &= QRect(0, 0, bitmap_->Width(), bitmap_->Height());
    if (!client_ || unshown_.isEmpty()) return;
    const int n = magnification_;
    QRegion widgetArea;
    for (const QRect& r : unshown_)
        widgetArea += QRect(r.x() * n, r.y() * n, r.width() * n, r.height() * n);
    client_->repaint(widgetArea);
}

void WindowHost::Shown(const QRegion& widgetArea) {
    if (unshown_.isEmpty()) return;
    const int n = magnification_;
    QRegion whole;
    for (const QRect& r : widgetArea) {
        // Round inward: a block only partly painted is not yet shown.
        const QPoint first((r.left() + n - 1) / n, (r.top() + n - 1) / n);
        const QPoint end((r.right() + 1) / n, (r.bottom() + 1) / n);
        if (end.x() > first.x() && end.y() > first.y()) whole += QRect(first, end - QPoint(1, 1));
    }
    unshown_ -= whole;
}

void WindowHost::Invalidate(const RECT& area, bool erase) {
    RECT merged = area;
    if (merged.IsEmpty()) return;
    if (!client_) {
        // A control draws itself: it only needs showing again.
        if (outer_) outer_->update();
        return;
    }
    bool mergedErase = erase;
    // Keep the waiting areas apart: an area that overlaps another becomes their bounding box.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = pendingPaint_.begin(); it != pendingPaint_.end(); ++it) {
            if (it->rect.Contains(merged)) {
                it->erase = it->erase || mergedErase;
                SchedulePaint();
                return;
            }
            if (merged.Contains(it->rect) || merged.Overlaps(it->rect)) {
                merged = merged.Union(it->rect);
                mergedErase = mergedErase || it->erase;
                pendingPaint_.erase(it);
                changed = true;
                break;
            }
        }
    }
    pendingPaint_.push_back({merged, mergedErase});
    SchedulePaint();
}

void WindowHost::InvalidateAll(bool erase) {
    Invalidate({0, 0, bitmap_->Width(), bitmap_->Height()}, erase);
}

void WindowHost::SchedulePaint() {
    if (paintScheduled_ || !shown_ || !client_) return;
    paintScheduled_ = true;
    QMetaObject::invokeMethod(
        client_,
        [this] {
            if (!IsPaused()) {
                DeliverPaint();
                return;
            }
            RunWhenNotPaused([window = hwnd_] {
                if (WindowHost* host = FindWindowHost(window)) host->DeliverPaint();
            });
        },
        Qt::QueuedConnection);
}

void WindowHost::DeliverPaint() {
    paintScheduled_ = false;
    if (pendingPaint_.empty() || !hwnd_) return;
    SendMessage(hwnd_, WM_PAINT, 0, 0);
}

bool WindowHost::TakePaintArea(PaintArea& area) {
    if (pendingPaint_.empty()) return false;
    area = pendingPaint_.front();
    pendingPaint_.erase(pendingPaint_.begin());
    if (area.erase) FillBackground(area.rect);
    return true;
}

void WindowHost::FillBackground(const RECT& area) {
    const RECT whole{0, 0, bitmap_->Width(), bitmap_->Height()};
    const RECT inside = area.Intersect(whole);
    if (inside.IsEmpty()) return;
    if (inside == whole) {
        bitmap_->Fill(background_);  // written by whoever reaches the pixels next
        return;
    }
    for (int y = inside.top; y < inside.bottom; ++y) {
        COLORREF* row = bitmap_->Scanline(y);
        std::fill(row + inside.left, row + inside.right, background_);
    }
}

void WindowHost::ClientResized(int width, int height) {
    if (IsPaused()) {
        // The program hears of the new size once it is no longer busy.
        RunWhenNotPaused([window = hwnd_] {
            WindowHost* host = FindWindowHost(window);
            if (host && host->client_)
                host->ClientResized(host->client_->width() / host->magnification_,
                                    host->client_->height() / host->magnification_);
        });
        return;
    }
    const int oldWidth = bitmap_->Width();
    const int oldHeight = bitmap_->Height();
    if (width == oldWidth && height == oldHeight) return;
    bitmap_->Resize(width, height, background_);
    if (!shown_ || !hwnd_) return;
    SendSize();
    // Only what was not there before is painted: a strip at the right, one at the bottom.
    if (width > oldWidth) Invalidate({oldWidth, 0, width, height}, false);
    if (height > oldHeight) Invalidate({0, oldHeight, std::min(oldWidth, width), height}, false);
}

void WindowHost::SendSize() {
    sizeSent_ = true;
    SendMessage(hwnd_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(bitmap_->Width(), bitmap_->Height()));
}

void WindowHost::MouseMessage(UINT message, int x, int y) {
    if (hwnd_ && InputEnabled()) SendMessage(hwnd_, message, MK_LBUTTON, MAKELPARAM(x, y));
}

void WindowHost::PointerMoved(int x, int y, bool leftHeld, bool shift) {
    if (hwnd_ && InputEnabled())
        SendMessage(hwnd_, WM_MOUSEMOVE, (leftHeld ? MK_LBUTTON : 0) | (shift ? MK_SHIFT : 0),
                    MAKELPARAM(x, y));
}

void WindowHost::PointerLeft() {
    if (!hwnd_) return;
    HidePointerTip();
}

void WindowHost::HidePointerTip() {
    if (pointerTip_.empty()) return;
    pointerTip_.clear();
    QToolTip::hideText();
}

void WindowHost::KeyMessage(UINT virtualKey, bool control, bool shift) {
    if (!hwnd_ || !InputEnabled()) return;
    SetHeldModifiers(control, shift);
    SendMessage(hwnd_, WM_KEYDOWN, virtualKey, 0);
    SetHeldModifiers(false, false);
}

int WindowHost::LargestMagnification() const {
    if (!frame_ || !client_) return MinMagnification;
    // A maximised frame keeps its size whatever the magnification.
    if (frame_->isMaximized() || frame_->isFullScreen()) return MaxMagnification;
    ClientSize area = PretendedScreenArea();
    FrameMargins margins;
    if (!NothingIsShown()) {
        const QScreen* screen = frame_->screen();
        if (!screen) return MaxMagnification;
        const QRect free = screen->availableGeometry();
        area = {free.width(), free.height()};
        // Nothing before the window manager has framed the window.
        const QRect outer = frame_->frameGeometry();
        const QRect inner = frame_->geometry();
        margins = {inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    } else if (area.width == 0) {
        return MaxMagnification;  // windows in memory only, with no screen pretended
    }
    return LargestFittingMagnification({bitmap_->Width(), bitmap_->Height()}, margins, area,
                                       [this](int width) { return MenuBarHeight(width); });
}

// A frame grown past the right or bottom edge of the screen's free area is moved back in, as far
// as its left and top edges allow.
void WindowHost::KeepWithinScreen() {
    if (NothingIsShown() || !frame_->isVisible()) return;
    const QScreen* screen = frame_->screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QRect outer = frame_->frameGeometry();
    QPoint place = outer.topLeft();
    if (outer.right() > free.right())
        place.setX(std::max(free.left(), free.right() - outer.width() + 1));
    if (outer.bottom() > free.bottom())
        place.setY(std::max(free.top(), free.bottom() - outer.height() + 1));
    if (place != outer.topLeft()) frame_->move(place);
}

void WindowHost::SetMagnification(int factor) {
    factor = std::min(factor, LargestMagnification());
    if (factor == magnification_ || !frame_ || !client_) return;
    magnification_ = factor;
    if (!frame_->isMaximized() && !frame_->isFullScreen()) {
        const int width = bitmap_->Width() * factor;
        const int height = bitmap_->Height() * factor;
        const QSize outer(width, height + MenuBarHeight(width));
        if (frame_->minimumSize() == frame_->maximumSize()) {
            frame_->setFixedSize(outer);
        } else {
            frame_->resize(outer);
        }
        LayoutFrame();
        KeepWithinScreen();
    }
    // The frame may keep its size (maximised, or held by the screen): the client area takes the
    // client pixels that fit.
    ClientResized(client_->width() / factor, client_->height() / factor);
    client_->update();
}

void WindowHost::CloseRequested() {
    if (!hwnd_ || !InputEnabled()) return;
    RunWhenNotPaused([window = hwnd_] {
        if (FindWindowHost(window)) SendMessage(window, WM_CLOSE, 0, 0);
    });
}

void WindowHost::EnableInput(bool enable) {
    if (!enable)
        ++inputDisabled_;
    else if (inputDisabled_ > 0)
        --inputDisabled_;
    if (menuBar_) menuBar_->setEnabled(InputEnabled());
}

void WindowHost::Detach() {
    if (!hwnd_) return;
    UnregisterWindow(hwnd_);
    hwnd_ = HWND{};
    pendingPaint_.clear();
    QWidget* outer = outer_;
    outer->hide();
    if (IsHandlingMessage())
        DeleteWhenHandled(outer);
    else
        delete outer;  // deletes this host too
}

}  // namespace win
