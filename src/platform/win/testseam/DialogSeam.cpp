#include "DialogSeam.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>

#include "gdi/internal/ProgramText.h"
#include "win/classlib/Dialog.h"
#include "win/classlib/internal/DialogWindow.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/ControlWidgets.h"
#include "win/widgets/internal/UserInput.h"
#include "win/widgets/internal/WindowHost.h"
#include "win/widgets/internal/WindowText.h"

namespace win::test {

namespace {

WindowHost* ControlHost(HWND dialog, int id) {
    DialogWindow* window = DialogWindow::Of(dialog);
    return window ? FindWindowHost(window->ItemHandle(id)) : nullptr;
}

QWidget* ControlWidget(HWND dialog, int id) {
    WindowHost* host = ControlHost(dialog, id);
    return host ? host->Widget() : nullptr;
}

template <class Widget>
Widget* ControlAs(HWND dialog, int id) {
    return dynamic_cast<Widget*>(ControlWidget(dialog, id));
}

// What the dialog's message loop would do next: paint what waits to be painted.
void Settle(HWND dialog) {
    if (DialogWindow* window = DialogWindow::Of(dialog)) window->DeliverPaints();
}

bool ClickListLine(HWND dialog, int id, int index, bool twice) {
    auto* list = ControlAs<ListWidget>(dialog, id);
    if (!list || index < 0 || index >= list->count()) return false;
    list->scrollToItem(list->item(index));
    const QPoint at = list->visualItemRect(list->item(index)).center();
    if (twice)
        DoubleClick(list->viewport(), at);
    else
        Click(list->viewport(), at);
    Settle(dialog);
    return true;
}

// The room a line edit leaves for its text before it scrolls: the inside of its frame less its
// text margins and the line edit's own two pixels each side, and one pixel for the cursor.
QSize EditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect inside = edit.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                             .marginsRemoved(edit.textMargins());
    constexpr int SideMargin = 2;
    constexpr int Cursor = 1;
    return QSize(inside.width() - 2 * SideMargin - Cursor, inside.height());
}

// The room a push button leaves for its label: inside its bevel.
QSize ButtonRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).size();
}

QSize TextRoom(const QWidget& widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return EditRoom(*edit);
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) return ButtonRoom(*button);
    return widget.contentsRect().size();
}

}  // namespace

void TypeText(HWND dialog, int id, std::string_view text) {
    TypeInto(ControlAs<QLineEdit>(dialog, id), text);
    Settle(dialog);
}

bool PickListLine(HWND dialog, int id, int index) {
    return ClickListLine(dialog, id, index, false);
}

bool DoubleClickListLine(HWND dialog, int id, int index) {
    return ClickListLine(dialog, id, index, true);
}

bool ScrollAction(HWND dialog, int id, WORD action) {
    auto* bar = ControlAs<ScrollBarWidget>(dialog, id);
    if (!bar) return false;
    QStyle::SubControl part;
    switch (action) {
        case SB_LINEUP:
            part = QStyle::SC_ScrollBarSubLine;
            break;
        case SB_LINEDOWN:
            part = QStyle::SC_ScrollBarAddLine;
            break;
        case SB_PAGEUP:
            part = QStyle::SC_ScrollBarSubPage;
            break;
        case SB_PAGEDOWN:
            part = QStyle::SC_ScrollBarAddPage;
            break;
        default:
            return false;
    }
    const QRect area = bar->PartRect(part);
    if (area.isEmpty()) return false;
    Click(bar, area.center());
    Settle(dialog);
    return true;
}

void DragThumb(HWND dialog, int id, int position) {
    auto* bar = ControlAs<ScrollBarWidget>(dialog, id);
    if (!bar) return;
    const QRect thumb = bar->PartRect(QStyle::SC_ScrollBarSlider);
    const QPoint grip = thumb.center();
    const int offset = grip.x() - thumb.left();
    MouseDown(bar, grip);
    const int target = std::clamp(position, bar->minimum(), bar->maximum());
    MouseMove(bar, QPoint(bar->ThumbLeftFor(target) + offset, grip.y()));
    // Where the track has fewer pixels than the range has positions, a hand places the thumb
    // between two pixels.
    if (bar->isSliderDown() && bar->value() != target) bar->setSliderPosition(target);
    Settle(dialog);
}

void ReleaseThumb(HWND dialog, int id) {
    auto* bar = ControlAs<ScrollBarWidget>(dialog, id);
    if (!bar) return;
    MouseUp(bar, bar->PartRect(QStyle::SC_ScrollBarSlider).center());
    Settle(dialog);
}

void ClickControl(HWND dialog, int id) {
    if (QWidget* widget = ControlWidget(dialog, id)) Click(widget, widget->rect().center());
    Settle(dialog);
}

void DoubleClickControl(HWND dialog, int id) {
    if (QWidget* widget = ControlWidget(dialog, id)) DoubleClick(widget, widget->rect().center());
    Settle(dialog);
}

bool PressButton(HWND dialog, int id) {
    DialogWindow* window = DialogWindow::Of(dialog);
    const bool pressed = window && ClickButton(window->ItemHandle(id));
    Settle(dialog);
    return pressed;
}

void PressKey(HWND dialog, UINT virtualKey, bool shift) {
    WindowHost* host = FindWindowHost(dialog);
    if (host && host->Widget()) win::PressKey(host->Widget(), virtualKey, shift);
    Settle(dialog);
}

void PostKey(HWND dialog, UINT virtualKey, bool shift) {
    QMetaObject::invokeMethod(
        qApp, [=] { PressKey(dialog, virtualKey, shift); }, Qt::QueuedConnection);
}

std::string ControlText(HWND dialog, int id) {
    DialogWindow* window = DialogWindow::Of(dialog);
    return window ? WindowText(window->ItemHandle(id)) : std::string();
}

int ScrollPosition(HWND dialog, int id) {
    auto* bar = ControlAs<QScrollBar>(dialog, id);
    return bar ? bar->value() : 0;
}

std::vector<std::string> ListLines(HWND dialog, int id) {
    std::vector<std::string> lines;
    if (auto* list = ControlAs<ListWidget>(dialog, id)) {
        for (int row = 0; row < list->count(); ++row)
            lines.push_back(gdi::ToProgramText(list->item(row)->text()));
    }
    return lines;
}

ListView ListViewOf(HWND dialog, int id) {
    auto* list = ControlAs<ListWidget>(dialog, id);
    if (!list || list->count() == 0) return {};
    return ListView{list->visualItemRect(list->item(0)).height(), list->viewport()->height()};
}

const gdi::Bitmap* ControlBitmap(HWND dialog, int id) {
    WindowHost* host = ControlHost(dialog, id);
    return host && host->Client() ? &host->ClientBitmap() : nullptr;
}

std::string DialogCaption(HWND dialog) {
    return DialogWindow::Of(dialog) ? WindowText(dialog) : std::string();
}

RECT ControlRect(HWND dialog, int id) {
    QWidget* widget = ControlWidget(dialog, id);
    if (!widget) return {};
    const QRect r = widget->geometry();
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TextFit MeasureItemText(HWND dialog, std::size_t index, std::string_view text) {
    DialogWindow* window = DialogWindow::Of(dialog);
    QWidget* widget = window ? window->ItemWidget(index) : nullptr;
    if (!widget) return {};
    // A button shows its mnemonic's ampersand as an underline.
    const int flags =
        Qt::TextSingleLine | (qobject_cast<QPushButton*>(widget) ? Qt::TextShowMnemonic : 0);
    const QSize size = QFontMetrics(widget->font()).size(flags, gdi::FromProgramText(text));
    const QSize room = TextRoom(*widget);
    return TextFit{size.width(), size.height(), room.width(), room.height()};
}

RECT ItemRect(HWND dialog, std::size_t index) {
    DialogWindow* window = DialogWindow::Of(dialog);
    QWidget* widget = window ? window->ItemWidget(index) : nullptr;
    if (!widget) return {};
    const QRect r = widget->geometry();
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

RECT DialogClientRect(HWND dialog) {
    DialogWindow* window = DialogWindow::Of(dialog);
    if (!window || !window->Frame()) return {};
    return RECT{0, 0, window->Frame()->width(), window->Frame()->height()};
}

int FocusedControl(HWND dialog) {
    DialogWindow* window = DialogWindow::Of(dialog);
    QWidget* focus = QApplication::focusWidget();
    if (!window || !focus || focus->window() != window->Frame()) return 0;
    return window->IdOfWidget(focus);
}

}  // namespace win::test
