#include "win/classlib/internal/DialogWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <map>
#include <set>
#include <string>

#include "gdi/internal/FontMapping.h"
#include "win/messaging/Messages.h"
#include "win/messaging/WindowClasses.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/WindowScreen.h"
#include "win/widgets/internal/ControlWidgets.h"
#include "win/widgets/internal/WindowHost.h"

namespace win {

namespace {

// The dialog's font on its controls: the face the drawing stand-in uses for the template's text
// font.
QFont DialogFont(const DialogTemplate& source) {
    const DialogTextFont text = TextFontFor(source.fontFace, source.fontSize);
    const gdi::FontFace mapped = gdi::MapFont(text.face, text.height, 0, false);
    static std::set<std::string> loaded;
    if (loaded.insert(mapped.file).second)
        QFontDatabase::addApplicationFont(QString::fromStdString(mapped.file));
    QFont font(QString::fromStdString(mapped.family));
    font.setBold(mapped.bold);
    font.setItalic(mapped.italic);
    font.setPixelSize(mapped.pixelSize);
    return font;
}

// Where the dialog's client area lies on the screen: its template position counts from the
// owner's client origin.
RECT ScreenPlacement(const TWindowsObject& dialog, const DialogTemplate& source,
                     const DialogBaseUnits& units) {
    QPoint origin(0, 0);
    WindowHost* owner = dialog.Parent ? FindWindowHost(dialog.Parent->HWindow) : nullptr;
    if (owner) {
        QWidget* client = owner->Client() ? owner->Client() : owner->Widget();
        if (client) origin = client->mapToGlobal(QPoint(0, 0));
    }
    const RECT local = units.ToPixels(source.x, source.y, source.cx, source.cy);
    return RECT{origin.x() + local.left, origin.y() + local.top, origin.x() + local.right,
                origin.y() + local.bottom};
}

// Enter and Escape press the dialog's buttons: Enter the focused push button or the default
// one, Escape Cancel. It watches the frame and every control, so that no control keeps them.
class DialogKeys : public QObject {
public:
    DialogKeys(DialogWindow& window, QWidget* frame) : QObject(frame), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
        int id = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QWidget* focus = QApplication::focusWidget();
            const bool onButton = qobject_cast<QPushButton*>(focus) != nullptr &&
                                  window_.IdOfWidget(focus) != 0 &&
                                  focus->window() == window_.Frame();
            id = onButton ? window_.IdOfWidget(focus) : window_.DefaultButtonId();
        } else if (key->key() == Qt::Key_Escape) {
            id = IDCANCEL;
        } else {
            return false;
        }
        const HWND button = window_.ItemHandle(id);
        WindowHost* host = FindWindowHost(button);
        if (host && host->Widget() && !host->Widget()->isEnabled()) return true;
        SendMessage(window_.Handle(), WM_COMMAND, static_cast<WPARAM>(id),
                    MAKELPARAM(LOWORD(button.value), BN_CLICKED));
        return true;
    }

private:
    DialogWindow& window_;
};

// Waits a little for the window system to make the frame the active window, so that the focus
// and its notifications work from the start. Input is not handled meanwhile.
void Activate(QWidget* frame) {
    frame->activateWindow();
    const QDeadlineTimer deadline(1000);
    while (!frame->isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

std::map<std::uint32_t, DialogWindow*>& Running() {
    static std::map<std::uint32_t, DialogWindow*> windows;
    return windows;
}

// Sends the dialog of the control whose window is `widget` the notification `code`.
void NotifyDialog(QWidget* widget, WORD code) {
    WindowHost* control = WindowHost::OfWidget(widget);
    if (!control || !control->Handle()) return;
    WindowHost* dialog = FindWindowHost(control->Parent());
    if (!dialog || dialog->IsClosing()) return;
    SendMessage(control->Parent(), WM_COMMAND, static_cast<WPARAM>(control->ControlId()),
                MAKELPARAM(LOWORD(control->Handle().value), code));
}

}  // namespace

std::unique_ptr<DialogWindow> DialogWindow::Make(TWindowsObject& dialog,
                                                 const DialogTemplate& source) {
    for (const DialogItemTemplate& item : source.items) {
        if (item.controlClass == ControlClass::Registered && !FindWindowClass(item.className))
            return nullptr;
    }
    std::unique_ptr<DialogWindow> window(new DialogWindow);
    window->units_ = BaseUnitsOf(source);
    WindowHost* owner = dialog.Parent ? FindWindowHost(dialog.Parent->HWindow) : nullptr;
    WindowHost* host = WindowHost::MakeDialog(dialog, source.style,
                                              ScreenPlacement(dialog, source, window->units_),
                                              dialog.Title, owner ? owner->Frame() : nullptr);
    window->hwnd_ = host->Handle();
    host->titleSet = [&dialog](const std::string& title) { dialog.Title = title; };
    Running()[window->hwnd_.value] = window.get();
    window->frame_ = host->Widget();
    window->frame_->setFont(DialogFont(source));
    window->keys_ = new DialogKeys(*window, window->frame_);
    window->frame_->installEventFilter(window->keys_);
    window->MakeWidgets(source);
    return window;
}

DialogWindow* DialogWindow::Of(HWND dialog) {
    auto it = Running().find(dialog.value);
    return it == Running().end() ? nullptr : it->second;
}

DialogWindow::~DialogWindow() {
    Running().erase(hwnd_.value);
    // The objects go before the widgets they own are left to the frame.
    plainControls_.clear();
}

void DialogWindow::MakeWidgets(const DialogTemplate& source) {
    for (const DialogItemTemplate& item : source.items) {
        Item& made = items_.emplace_back();
        made.source = &item;
        made.placement = units_.ToPixels(item.x, item.y, item.cx, item.cy);
        if (item.controlClass == ControlClass::ScrollBar && (item.style & SBS_TOPALIGN)) {
            // The bar keeps its standard height at the top of its rectangle.
            const int height = frame_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            if (height < made.placement.Height())
                made.placement.bottom = made.placement.top + height;
        }
        made.widget = MakeControlWidget(item, frame_, NotifyDialog);
        if (!made.widget) continue;
        made.widget->installEventFilter(keys_);
        if (item.controlClass == ControlClass::ListBox && !(item.style & LBS_NOINTEGRALHEIGHT)) {
            const auto& list = static_cast<const ListWidget&>(*made.widget);
            made.placement.bottom =
                made.placement.top + list.WholeLinesHeight(made.placement.Height());
        }
        const RECT& r = made.placement;
        made.widget->setGeometry(r.left, r.top, r.Width(), r.Height());
        // A group box lies beneath the controls it frames.
        if (item.controlClass == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_GROUPBOX)
            made.widget->lower();
    }
}

bool DialogWindow::Attach(TControl& control) {
    const int id = control.GetId();
    if (id == NoControlId) return false;
    for (Item& item : items_) {
        if (item.source->id == id && !item.hwnd) {
            Take(item, control);
            return true;
        }
    }
    return false;
}

void DialogWindow::Take(Item& item, TControl& control) {
    WNDCLASS windowClass;
    const bool registered = item.source->controlClass == ControlClass::Registered;
    if (registered) windowClass = FindWindowClass(item.source->className).value_or(WNDCLASS{});
    WindowHost* host = WindowHost::MakeChild(control, windowClass, hwnd_, item.placement,
                                             registered ? nullptr : item.widget.data());
    host->SetControlId(item.source->id);
    item.hwnd = host->Handle();
    item.widget = host->Widget();
    if (registered) {
        // The program's own controls are no keyboard stops: Tab passes them, and a click on
        // one leaves the focus (and with it Enter and Escape) where it was.
        item.widget->setFocusPolicy(Qt::NoFocus);
        item.widget->installEventFilter(keys_);
        item.widget->raise();
        if (frame_->isVisible()) host->Show(SW_SHOWNORMAL);
    }
    control.HWindow = item.hwnd;
}

void DialogWindow::AttachRemaining(TWindowsObject& dialog) {
    for (Item& item : items_) {
        if (item.hwnd) continue;
        auto control = std::make_unique<TControl>(&dialog, item.source->id);
        Take(item, *control);
        plainControls_.push_back(std::move(control));
    }
}

HWND DialogWindow::ItemHandle(int id) const {
    if (id == NoControlId) return HWND{};
    for (const Item& item : items_) {
        if (item.source->id == id) return FindWindowHost(item.hwnd) ? item.hwnd : HWND{};
    }
    return HWND{};
}

QWidget* DialogWindow::ItemWidget(std::size_t index) const {
    return index < items_.size() ? items_[index].widget.data() : nullptr;
}

int DialogWindow::IdOfWidget(const QWidget* widget) const {
    for (; widget && widget != frame_; widget = widget->parentWidget()) {
        for (const Item& item : items_) {
            if (item.widget == widget) return item.source->id;
        }
    }
    return 0;
}

int DialogWindow::DefaultButtonId() const {
    for (const Item& item : items_) {
        if (item.source->controlClass == ControlClass::Button &&
            (item.source->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return item.source->id;
    }
    return IDOK;
}

void DialogWindow::Show() {
    if (!frame_) return;
    frame_->setWindowModality(Qt::WindowModal);
    frame_->show();
    for (const Item& item : items_) {
        if (item.source->controlClass != ControlClass::Registered) continue;
        if (WindowHost* control = FindWindowHost(item.hwnd)) control->Show(SW_SHOWNORMAL);
    }
    DeliverPaints();
    // The first control with a tab stop has the focus from the start, an edit box with its text
    // selected; the focus events come when the frame becomes the active window.
    for (const Item& item : items_) {
        if (!(item.source->style & WS_TABSTOP) || !item.widget || !item.widget->isEnabled())
            continue;
        item.widget->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(item.widget.data())) edit->selectAll();
        break;
    }
    Activate(frame_);
}

void DialogWindow::DeliverPaints() {
    for (const Item& item : items_) {
        if (item.source->controlClass == ControlClass::Registered) UpdateWindow(item.hwnd);
    }
}

void DialogWindow::TakeFocusFromControls() {
    if (!frame_) return;
    QWidget* focus = frame_->focusWidget();
    if (focus && focus->hasFocus()) focus->clearFocus();
}

void DialogWindow::BeginClosing() {
    Silence();
    TakeFocusFromControls();
}

void DialogWindow::Silence() {
    if (WindowHost* host = FindWindowHost(hwnd_)) host->SetClosing();
}

void DialogWindow::ShutDownPlainControls() {
    for (const auto& control : plainControls_)
        control->ShutDownWindow();
}

}  // namespace win
