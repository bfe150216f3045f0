// Controls of a class the program registers: a child window of the dialog with a bitmap of its
// own, painted by the object that took it, taking presses and (with CS_DBLCLKS) double clicks
// through its response table, and telling its dialog with notifications of its own.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "ScopedLocale.h"
#include "TestColors.h"
#include "TestDialogs.h"
#include "win/messaging/WindowClasses.h"
#include "win/widgets/WindowScreen.h"

namespace {

using namespace testdlg;
namespace seam = win::test;

class SwatchDialog : public RecordingDialog {
public:
    SwatchDialog() : RecordingDialog(nullptr, "SWATCHES") {
        first = AdoptChild(std::make_unique<TestSwatch>(this, Swatch1, colors::Red));
        second = AdoptChild(std::make_unique<TestSwatch>(this, Swatch2, colors::Blue));
        // The final false picks the class without CS_DBLCLKS; the other two swatches take the
        // default.
        plain = AdoptChild(std::make_unique<TestSwatch>(this, PlainSwatch, colors::Green, false));
    }
    TestSwatch* first;
    TestSwatch* second;
    TestSwatch* plain;
};

class CustomControlTest : public DialogTest {
protected:
    // A window class must be registered before a dialog that uses it can be created. The temporary
    // swatches have no parent and serve only to register the two classes, which stay registered
    // after the objects are gone.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(TestSwatch(nullptr, 0, 0).Register());
        ASSERT_TRUE(TestSwatch(nullptr, 0, 0, false).Register());
    }
    void TearDown() override {
        // Classes outlast a test, so they are removed here, before the base's own clean-up. The
        // results are not checked, as a test may have unregistered one itself.
        UnregisterClass(SwatchClass);
        UnregisterClass(PlainSwatchClass);
        DialogTest::TearDown();
    }
};

TEST_F(CustomControlTest, ClassIsRegisteredOnceAndNeededBeforeTheDialog) {
    WNDCLASS again;
    again.className = "testSWATCH";
    EXPECT_FALSE(RegisterClass(again)) << "names are not case-sensitive";
    EXPECT_TRUE(TestSwatch(nullptr, 0, 0).Register()) << "registered already counts";
    EXPECT_TRUE(UnregisterClass(PlainSwatchClass));
    SwatchDialog dialog;
    EXPECT_EQ(dialog.Execute(), -1);
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(CustomControlTest, EachControlPaintsItsOwnBitmapWhenTheDialogShows) {
    SwatchDialog dialog;
    Script([&](HWND d) {
        const gdi::Bitmap* first = seam::ControlBitmap(d, Swatch1);
        const gdi::Bitmap* second = seam::ControlBitmap(d, Swatch2);
        EXPECT_EQ(seam::ControlBitmap(d, IDOK), nullptr) << "a button draws itself";
        EXPECT_EQ(seam::ControlRect(d, Swatch1), (RECT{30, 20, 90, 60}));
        if (!first || !second) return IDCANCEL;
        EXPECT_EQ(first->Width(), 60);
        EXPECT_EQ(first->Height(), 40);
        // The default pen frames the brush's colour.
        EXPECT_EQ(first->Pixel(0, 0), colors::Black);
        EXPECT_EQ(first->Pixel(59, 39), colors::Black);
        EXPECT_EQ(first->Pixel(1, 1), colors::Red);
        EXPECT_EQ(first->Pixel(20, 15), colors::Red);
        EXPECT_EQ(second->Pixel(20, 15), colors::Blue);
        EXPECT_EQ(dialog.first->painted, (std::vector<RECT>{{0, 0, 60, 40}}));
        return IDCANCEL;
    });
    dialog.Execute();
}

TEST_F(CustomControlTest, ClicksAndDoubleClicksAreToldWithTheControlsHandle) {
    SwatchDialog dialog;
    WORD first = 0, second = 0, plain = 0;
    Script([&](HWND d) {
        // Taken inside the script, while the controls have windows; the expected list after
        // Execute is built from these values.
        first = LOWORD(dialog.first->HWindow.value);
        second = LOWORD(dialog.second->HWindow.value);
        plain = LOWORD(dialog.plain->HWindow.value);
        seam::ClickControl(d, Swatch1);
        seam::DoubleClickControl(d, Swatch2);
        seam::DoubleClickControl(d, PlainSwatch);
        return IDCANCEL;
    });
    dialog.Execute();
    using Notice = RecordingDialog::Notice;
    // A double click arrives as a press, then the double click; without CS_DBLCLKS in its class
    // a control sees two presses.
    const std::vector<Notice> expected{{Swatch1, 0, first},
                                       {Swatch2, 0, second},
                                       {Swatch2, 1, second},
                                       {PlainSwatch, 0, plain},
                                       {PlainSwatch, 0, plain}};
    // More notices may follow, such as the one from the Cancel button, so the first five alone are
    // compared. The size is asserted because the iterator range needs that many entries.
    ASSERT_GE(dialog.notices.size(), expected.size());
    EXPECT_EQ(std::vector<Notice>(dialog.notices.begin(), dialog.notices.begin() + 5), expected);
}

TEST_F(CustomControlTest, InvalidatedAreaIsPaintedAgainClippedToIt) {
    SwatchDialog dialog;
    Script([&](HWND d) {
        dialog.first->painted.clear();
        dialog.first->color = colors::Green;
        const RECT corner{5, 5, 10, 10};
        InvalidateRect(dialog.first->HWindow, &corner, false);
        UpdateWindow(dialog.first->HWindow);
        const gdi::Bitmap& bitmap = *seam::ControlBitmap(d, Swatch1);
        EXPECT_EQ(dialog.first->painted, (std::vector<RECT>{corner}));
        EXPECT_EQ(bitmap.Pixel(5, 5), colors::Black) << "the frame of the painted area";
        EXPECT_EQ(bitmap.Pixel(6, 6), colors::Green);
        EXPECT_EQ(bitmap.Pixel(10, 10), colors::Red) << "outside the area";

        // SetColor invalidates all, erasing: the dialog's loop paints it.
        dialog.second->SetColor(colors::Green);
        seam::ClickControl(d, Swatch1);
        EXPECT_EQ(seam::ControlBitmap(d, Swatch2)->Pixel(20, 15), colors::Green);
        return IDCANCEL;
    });
    dialog.Execute();
}

TEST_F(CustomControlTest, TakesPartInTheDialogsTransfer) {
    SwatchDialog dialog;
    dialog.second->EnableTransfer();
    COLORREF chosen = colors::White;
    dialog.TransferBuffer = &chosen;
    Script([&](HWND d) {
        EXPECT_EQ(seam::ControlBitmap(d, Swatch2)->Pixel(20, 15), colors::White)
            << "set before painting";
        dialog.second->SetColor(colors::Red);
        return IDOK;
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(chosen, colors::Red);
}

// Class names compare without case in every language: the C library's Turkish case mapping
// leaves "I" unlike "i", which a plain comparison through it would take as two names.
class ClassNameUnderLocale : public ::testing::TestWithParam<const char*> {};

TEST_P(ClassNameUnderLocale, IsFoundInEitherCase) {
    ScopedLocale locale(GetParam());
    if (!locale.Available()) GTEST_SKIP() << GetParam() << " is not installed here";
    WNDCLASS windowClass;
    windowClass.className = "LIMIT INDICATOR";
    ASSERT_TRUE(RegisterClass(windowClass));
    EXPECT_TRUE(win::FindWindowClass("limit indicator").has_value());
    EXPECT_TRUE(win::FindWindowClass("Limit Indicator").has_value());
    EXPECT_FALSE(win::FindWindowClass("limit indicators").has_value());
    EXPECT_TRUE(UnregisterClass("limit indicator"));
}

INSTANTIATE_TEST_SUITE_P(Locales, ClassNameUnderLocale, ::testing::ValuesIn(TestLocales),
                         [](const auto& param) { return CaseName(std::string(param.param)); });

}  // namespace
