#include "win/widgets/internal/ControlWidgets.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <utility>

#include "gdi/internal/ProgramText.h"

namespace win {

namespace {

// A press in the track moves the bar by a page, whatever the application's style prefers.
class PagingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

bool HasTabStop(const DialogItemTemplate& item) {
    return (item.style & WS_TABSTOP) != 0;
}

Qt::Alignment StaticAlignment(DWORD style) {
    switch (style & SS_TYPEMASK) {
        case SS_RIGHT:
            return Qt::AlignRight | Qt::AlignTop;
        case SS_CENTER:
            return Qt::AlignHCenter | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
    }
}

QWidget* MakeButton(const DialogItemTemplate& item, QWidget* frame, const ControlNotify& notify) {
    if ((item.style & BS_TYPEMASK) == BS_GROUPBOX) {
        auto* group = new QGroupBox(gdi::FromProgramText(item.text), frame);
        group->setFocusPolicy(Qt::NoFocus);
        // Only a frame: the controls it surrounds take the presses.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    auto* button = new QPushButton(gdi::FromProgramText(item.text), frame);
    button->setAutoDefault(false);  // the dialog's Enter key decides
    button->setFocusPolicy(HasTabStop(item) ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, notify] { notify(button, BN_CLICKED); });
    return button;
}

QWidget* MakeStatic(const DialogItemTemplate& item, QWidget* frame) {
    auto* label = new QLabel(frame);
    label->setTextFormat(Qt::PlainText);
    label->setText(gdi::FromProgramText(item.text));
    label->setAlignment(StaticAlignment(item.style));
    label->setWordWrap(true);
    return label;
}

QWidget* MakeEdit(const DialogItemTemplate& item, QWidget* frame, const ControlNotify& notify) {
    auto* edit = new EditWidget(frame, notify);
    edit->setFrame((item.style & WS_BORDER) != 0);
    edit->setText(gdi::FromProgramText(item.text));
    edit->setFocusPolicy(HasTabStop(item) ? Qt::StrongFocus : Qt::ClickFocus);
    // Connected after the template's text is in: only later changes are told.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, notify] { notify(edit, EN_CHANGE); });
    return edit;
}

QWidget* MakeScrollBar(const DialogItemTemplate& item, QWidget* frame,
                       const ControlNotify& notify) {
    auto* bar = new ScrollBarWidget(frame, notify);
    bar->setFocusPolicy(HasTabStop(item) ? Qt::StrongFocus : Qt::NoFocus);
    return bar;
}

QWidget* MakeListBox(const DialogItemTemplate& item, QWidget* frame, const ControlNotify& notify) {
    auto* list = new ListWidget(frame, (item.style & LBS_NOTIFY) != 0, notify);
    list->setFocusPolicy(HasTabStop(item) ? Qt::StrongFocus : Qt::ClickFocus);
    list->setVerticalScrollBarPolicy((item.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    list->setFrameShape((item.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    return list;
}

}  // namespace

QWidget* MakeControlWidget(const DialogItemTemplate& item, QWidget* frame,
                           const ControlNotify& notify) {
    QWidget* widget = nullptr;
    switch (item.controlClass) {
        case ControlClass::Button:
            widget = MakeButton(item, frame, notify);
            break;
        case ControlClass::Static:
            widget = MakeStatic(item, frame);
            break;
        case ControlClass::Edit:
            widget = MakeEdit(item, frame, notify);
            break;
        case ControlClass::ScrollBar:
            widget = MakeScrollBar(item, frame, notify);
            break;
        case ControlClass::ListBox:
            widget = MakeListBox(item, frame, notify);
            break;
        case ControlClass::Registered:
            return nullptr;
    }
    if (item.style & WS_DISABLED) widget->setEnabled(false);
    return widget;
}

// EditWidget

EditWidget::EditWidget(QWidget* parent, ControlNotify notify)
    : QLineEdit(parent), notify_(std::move(notify)) {}

void EditWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    notify_(this, EN_SETFOCUS);
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    notify_(this, EN_KILLFOCUS);
}

// ScrollBarWidget

ScrollBarWidget::ScrollBarWidget(QWidget* parent, ControlNotify notify)
    : QScrollBar(Qt::Horizontal, parent), notify_(std::move(notify)) {
    auto* style = new PagingStyle;
    style->setParent(this);
    setStyle(style);
    setContextMenuPolicy(Qt::NoContextMenu);
    setRange(0, 100);
}

QRect ScrollBarWidget::PartRect(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

int ScrollBarWidget::ThumbLeftFor(int value) const {
    const QRect groove = PartRect(QStyle::SC_ScrollBarGroove);
    const QRect thumb = PartRect(QStyle::SC_ScrollBarSlider);
    return groove.left() + QStyle::sliderPositionFromValue(minimum(), maximum(), value,
                                                           groove.width() - thumb.width());
}

void ScrollBarWidget::mousePressEvent(QMouseEvent* event) {
    // The left button alone scrolls, as on the original bars.
    if (event->button() != Qt::LeftButton) return;
    mouseAction_ = true;
    QScrollBar::mousePressEvent(event);
}

void ScrollBarWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    QScrollBar::mouseMoveEvent(event);
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    QScrollBar::mouseReleaseEvent(event);
    if (!mouseAction_) return;
    mouseAction_ = false;
    notify_(this, SB_ENDSCROLL);
}

void ScrollBarWidget::keyPressEvent(QKeyEvent* event) {
    // The original bar's keys: left and up step back, right and down forward (Qt's horizontal
    // bar has its arrows the other way round).
    SliderAction action = SliderNoAction;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = SliderToMinimum;
            break;
        case Qt::Key_End:
            action = SliderToMaximum;
            break;
        default:
            event->ignore();
            return;
    }
    triggerAction(action);
    keyAction_ = true;
    event->accept();
}

void ScrollBarWidget::keyReleaseEvent(QKeyEvent* event) {
    if (!keyAction_ || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    keyAction_ = false;
    notify_(this, SB_ENDSCROLL);
}

// ListWidget

ListWidget::ListWidget(QWidget* parent, bool selections, ControlNotify notify)
    : QListWidget(parent), notify_(std::move(notify)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    if (!selections) return;
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!selecting_) notify_(this, LBN_SELCHANGE);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { notify_(this, LBN_DBLCLK); });
}

void ListWidget::SelectRow(int row) {
    selecting_ = true;
    clearSelection();
    if (row >= 0 && row < count()) {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(row));
    }
    selecting_ = false;
}

int ListWidget::SelectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

int ListWidget::WholeLinesHeight(int height) const {
    // A line's height as the view lays its items out, taken from the style for a line of text.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Ag");
    const int line = std::max(
        1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
    const int frame = 2 * frameWidth();
    const int lines = std::max(1, (height - frame) / line);
    return std::min(height, lines * line + frame);
}

void ListWidget::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    notify_(this, LBN_SETFOCUS);
}

void ListWidget::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    notify_(this, LBN_KILLFOCUS);
}

}  // namespace win
