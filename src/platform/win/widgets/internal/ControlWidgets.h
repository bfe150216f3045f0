#pragma once
// The Qt widgets that show dialog controls, made from template controls, and the notifications
// each sends its dialog. Platform-internal.

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <functional>

#include "win/messaging/DialogTemplate.h"

namespace win {

// How a control's widget tells its dialog what the user did (`code`: BN_CLICKED, EN_CHANGE...);
// the dialog window gives it.
using ControlNotify = std::function<void(QWidget* widget, WORD code)>;

// The widget of a template control of a built-in class, a child of `frame`, with its text, focus
// policy and notifications; nullptr for a registered class, whose window is a client widget.
QWidget* MakeControlWidget(const DialogItemTemplate& item, QWidget* frame,
                           const ControlNotify& notify);

// Tells its dialog of every change of its text and of the focus it gains and loses.
class EditWidget : public QLineEdit {
public:
    EditWidget(QWidget* parent, ControlNotify notify);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ControlNotify notify_;
};

// Moves itself on every action and tells its dialog when an action ends.
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(QWidget* parent, ControlNotify notify);

    // Where a part of the bar lies: an arrow, the track beside the thumb, the thumb.
    QRect PartRect(QStyle::SubControl part) const;
    // Where the thumb's left edge lies when the bar stands at `value`.
    int ThumbLeftFor(int value) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    ControlNotify notify_;
    bool mouseAction_ = false;
    bool keyAction_ = false;
};

// Tells its dialog of the focus it gains and loses; with `notify` also of the user's selection
// changes and double clicks.
class ListWidget : public QListWidget {
public:
    // Tells of selections and double clicks only when `selections`.
    ListWidget(QWidget* parent, bool selections, ControlNotify notify);

    // Selects `row` (-1: none) without telling the dialog.
    void SelectRow(int row);
    // The selected row, or -1.
    int SelectedRow() const;
    // The greatest height up to `height` pixels at which it shows whole lines only (at least
    // one).
    int WholeLinesHeight(int height) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    ControlNotify notify_;
    bool selecting_ = false;
};

}  // namespace win
