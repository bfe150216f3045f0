// Message boxes: scripted answers through the test seam, and the real box's buttons and icons
// with the answer codes the program compares against.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "win/classlib/MessageBox.h"
#include "win/testseam/TestSeam.h"

namespace {

TEST(MessageBoxSeam, ScriptAnswersInOrderAndRecordsQuestions) {
    win::test::ScriptedAnswers answers;
    answers.Push(IDYES);
    answers.Push(
        [](win::ModalQuestion& q) { return q.caption == "Drift Activation" ? IDRETRY : IDOK; });

    EXPECT_EQ(MessageBox(HWND{}, "Load new map?", "Change Map", MB_ICONQUESTION | MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(HWND{}, "Could not Create Timer", "Drift Activation", MB_RETRYCANCEL),
              IDRETRY);

    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].kind, win::ModalKind::MessageBox);
    EXPECT_EQ(answers.Asked()[0].text, "Load new map?");
    EXPECT_EQ(answers.Asked()[0].caption, "Change Map");
    EXPECT_EQ(answers.Asked()[0].style, 0x24u);
    EXPECT_EQ(answers.Unanswered(), 0);
}

TEST(MessageBoxSeam, QuestionBeyondTheScriptIsCancelledAndCounted) {
    win::test::ScriptedAnswers answers;
    EXPECT_EQ(MessageBox(HWND{}, "Unable to locate city data file.", "Error", MB_OK), IDCANCEL);
    EXPECT_EQ(answers.Unanswered(), 1);
}

// The real box, answered by pressing one of its buttons once it is up.
struct RealBoxCase {
    const char* name;
    UINT style;
    QMessageBox::StandardButtons buttons;  // what the box must offer
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;  // NoButton: close the box by Escape
    int answer;
};

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealMessageBox, OffersTheSetAndReturnsTheAnswerCode) {
    const RealBoxCase& c = GetParam();
    // An installed responder would take the question, and the timer would find no box.
    ASSERT_EQ(win::InstalledModalResponder(), nullptr);
    QMessageBox::StandardButtons offered;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QString shownText, shownTitle;
    // The locals captured by reference are still alive when this runs, because MessageBox does not
    // return until the box is closed. What the box shows is copied into them to be compared after
    // the call.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        offered = box->standardButtons();
        shownIcon = box->icon();
        shownText = box->text();
        shownTitle = box->windowTitle();
        // NoButton names no button to click, so reject closes the box as Escape would, which has
        // to count as IDCANCEL.
        if (c.press == QMessageBox::NoButton)
            box->reject();
        else
            box->button(c.press)->click();
    });
    EXPECT_EQ(MessageBox(HWND{}, "text", "caption", c.style), c.answer);
    EXPECT_EQ(offered, c.buttons);
    EXPECT_EQ(shownIcon, c.icon);
    EXPECT_EQ(shownText, "text");
    EXPECT_EQ(shownTitle, "caption");
}

INSTANTIATE_TEST_SUITE_P(
    Styles, RealMessageBox,
    ::testing::Values(
        RealBoxCase{"Ok", MB_OK, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, IDOK},
        RealBoxCase{"OkCancelCancel", MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel,
                    QMessageBox::NoIcon, QMessageBox::Cancel, IDCANCEL},
        RealBoxCase{"OkCancelOk", MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel,
                    QMessageBox::NoIcon, QMessageBox::Ok, IDOK},
        RealBoxCase{"QuestionYesNoYes", MB_ICONQUESTION | MB_YESNO,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes,
                    IDYES},
        RealBoxCase{"QuestionYesNoNo", MB_ICONQUESTION | MB_YESNO,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No,
                    IDNO},
        RealBoxCase{"RetryCancelRetry", MB_RETRYCANCEL, QMessageBox::Retry | QMessageBox::Cancel,
                    QMessageBox::NoIcon, QMessageBox::Retry, IDRETRY},
        RealBoxCase{"RetryCancelClosed", MB_RETRYCANCEL, QMessageBox::Retry | QMessageBox::Cancel,
                    QMessageBox::NoIcon, QMessageBox::NoButton, IDCANCEL},
        RealBoxCase{"ErrorIcon", MB_OK | MB_ICONHAND, QMessageBox::Ok, QMessageBox::Critical,
                    QMessageBox::Ok, IDOK}),
    [](const auto& param) { return std::string(param.param.name); });

// A message naming a file shows the name as it is on disk (UTF-8); the program's own one-byte
// texts still show as before.
TEST(RealMessageBoxText, ShowsUtf8FileNamesAndLatin1Texts) {
    // C3 A9 is valid UTF-8 for U+00E9, so the first text is read as UTF-8. The byte FC cannot
    // occur in UTF-8, so the second is read as Latin-1, where it is U+00FC.
    const std::pair<const char*, QString> cases[] = {
        {"Unable to open palette file caf\xC3\xA9.pal",
         QStringLiteral("Unable to open palette file caf\u00E9.pal")},
        {"Z\xFCrich", QStringLiteral("Z\u00FCrich")},
    };
    for (const auto& [text, expected] : cases) {
        QString shown;
        // A single-shot timer fires once, so each round needs its own.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(MessageBox(HWND{}, text, "Error", MB_OK), IDOK);
        EXPECT_EQ(shown, expected) << text;
    }
}

}  // namespace
