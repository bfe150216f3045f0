// The program's dialog resources: found by name in any case or by number, made with every
// control inside the dialog and the focus where the dialogs' code expects it, showing every text
// whole in the font actually used, and holding the controls of the classes that code addresses
// by id.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogIds.h"
#include "ProgramResources.h"
#include "win/classlib/Dialog.h"
#include "win/messaging/WindowClasses.h"
#include "win/testseam/DialogSeam.h"
#include "win/testseam/TestSeam.h"

namespace {

namespace seam = win::test;
using win::ControlClass;

// Each test gets a newly built fixture, so the installed resources, the registered swatch class
// and the scripted answers start afresh for it. SetUp and TearDown bracket every dialog made here:
// a dialog may be opened only between them.
class ProgramDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::InstallResources(ProgramResources());
        WNDCLASS swatch;
        swatch.style = CS_DBLCLKS;
        swatch.className = dlg::color::SwatchClass;
        // The colour dialog's template holds controls of this window class, so the class has to be
        // registered before that dialog is made.
        RegisterClass(swatch);
    }
    void TearDown() override {
        UnregisterClass(dlg::color::SwatchClass);
        // An empty set replaces the program's resources, so a later test finds none of them unless
        // it installs them itself. The messages still waiting are then processed rather than left
        // to the next test.
        win::InstallResources({});
        seam::ProcessMessages();
    }

    seam::ScriptedAnswers answers;
};

// One row of the opening test. A non-null `resource` picks the template by name and `number` is
// then ignored; a null one picks it by `number`.
struct DialogCase {
    const char* name;
    const char* resource;  // nullptr for a numbered one
    int number;
    const char* caption;
    int firstFocus;  // 0: no control has the focus
};

class ProgramDialog : public ProgramDialogsTest,
                      public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ProgramDialog, OpensWithEveryControlInsideAndTheFocusWhereItsCodeExpects) {
    const DialogCase& c = GetParam();
    const win::DialogTemplate* source =
        c.resource ? win::FindDialogTemplate(c.resource) : win::FindDialogTemplate(c.number);
    ASSERT_NE(source, nullptr);
    auto dialog = c.resource ? std::make_unique<TDialog>(nullptr, c.resource)
                             : std::make_unique<TDialog>(nullptr, c.number);
    answers.Push([&](win::ModalQuestion& q) {
        EXPECT_EQ(seam::DialogCaption(q.dialog), c.caption);
        EXPECT_EQ(seam::FocusedControl(q.dialog), c.firstFocus);
        const RECT client = seam::DialogClientRect(q.dialog);
        for (const win::DialogItemTemplate& item : source->items) {
            if (item.id == win::NoControlId) continue;
            const RECT place = seam::ControlRect(q.dialog, item.id);
            EXPECT_FALSE(place.IsEmpty()) << item.id;
            EXPECT_TRUE(client.Contains(place)) << item.id;
        }
        return IDCANCEL;
    });
    EXPECT_EQ(dialog->Execute(), IDCANCEL);
    EXPECT_EQ(answers.Asked().size(), 1u);
}

// The names are given in mixed case on purpose: "colordialog" here and "COLORDIALOG" in the later
// suite must both find the colour dialog. The last argument names each case after its row, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Resources, ProgramDialog,
    ::testing::Values(DialogCase{"About", "ABOUT", 0, "About", 0},
                      DialogCase{"ColorEditor", "colordialog", 0, "Color Editor", IDOK},
                      DialogCase{"NumericInput", "INPUTDIA2", 0, "caption", dlg::input::Value},
                      DialogCase{"CityList", nullptr, dlg::citylist::Resource, "City List",
                                 dlg::citylist::List},
                      DialogCase{"LatLong", nullptr, dlg::latlong::Resource,
                                 "Specify Latitude / Longitude", dlg::latlong::Latitude}),
    [](const auto& param) { return std::string(param.param.name); });

// A text the program puts into a control of a template, besides the template's own.
struct ShownText {
    int id;
    const char* text;
};

// One row of the layout tests, with the template chosen as in DialogCase. `texts` may list an id
// several times, and the control must then have room for each text in turn.
struct TemplateCase {
    const char* name;
    const char* resource;  // nullptr for a numbered one
    int number;
    std::vector<ShownText> texts;
};

// The widest texts an edit box takes: six characters, the most any of them holds, of a number.
const std::vector<std::string> EditTexts{"000000", "+88888", "117.25"};

// Every text a control must show whole: its template text, the program's texts for it and, for
// an edit box, the widest numbers it takes.
std::vector<std::string> TextsOf(const win::DialogItemTemplate& item, const TemplateCase& c) {
    std::vector<std::string> texts;
    if (!item.text.empty()) texts.push_back(item.text);
    // Assigns rather than appends, so an edit box's template text is dropped in favour of the
    // widest numbers. It has to come before the loop, or it would also wipe out the program's own
    // texts.
    if (item.controlClass == ControlClass::Edit) texts = EditTexts;
    for (const ShownText& shown : c.texts)
        if (shown.id == item.id) texts.push_back(shown.text);
    return texts;
}

class Template : public ProgramDialogsTest, public ::testing::WithParamInterface<TemplateCase> {
protected:
    // Picks the template by the same rule as Open, so that item i of the one describes control i
    // of the other.
    const win::DialogTemplate* Source() const {
        const TemplateCase& c = GetParam();
        return c.resource ? win::FindDialogTemplate(c.resource) : win::FindDialogTemplate(c.number);
    }
    // Runs the dialog with `look` as the user's answer, then cancels it.
    void Open(const std::function<void(HWND)>& look) {
        const TemplateCase& c = GetParam();
        auto dialog = c.resource ? std::make_unique<TDialog>(nullptr, c.resource)
                                 : std::make_unique<TDialog>(nullptr, c.number);
        answers.Push([&](win::ModalQuestion& q) {
            look(q.dialog);
            return IDCANCEL;
        });
        EXPECT_EQ(dialog->Execute(), IDCANCEL);
    }
};

// Measured in the font each control shows its text in: no text is cut, wrapped or scrolled.
TEST_P(Template, ShowsEveryTextWholeInItsControl) {
    const win::DialogTemplate* source = Source();
    ASSERT_NE(source, nullptr);
    Open([&](HWND dialog) {
        // Goes by position instead of id, so that labels without an id of their own are measured
        // too.
        for (std::size_t i = 0; i < source->items.size(); ++i) {
            for (const std::string& text : TextsOf(source->items[i], GetParam())) {
                const seam::TextFit fit = seam::MeasureItemText(dialog, i, text);
                // A width of zero would pass both limits below without anything having been
                // measured.
                EXPECT_GT(fit.width, 0) << text;
                EXPECT_LE(fit.width, fit.roomWidth) << '"' << text << "\" is too wide";
                EXPECT_LE(fit.height, fit.roomHeight) << '"' << text << "\" is too high";
            }
        }
    });
}

// No control overlaps or touches another, but for a group box around others and the swatches of
// a row.
TEST_P(Template, ControlsStandApart) {
    const win::DialogTemplate* source = Source();
    ASSERT_NE(source, nullptr);
    // The button type is a number in the low style bits, not a flag: BS_GROUPBOX is 7 and
    // BS_AUTOCHECKBOX is 3, so testing single bits would confuse them. Masking and comparing the
    // whole value does not.
    const auto framed = [](const win::DialogItemTemplate& item) {
        return item.controlClass == ControlClass::Button &&
               (item.style & BS_TYPEMASK) == BS_GROUPBOX;
    };
    Open([&](HWND dialog) {
        const auto& items = source->items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Starting at i + 1 takes each pair once and never compares a control with itself.
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                if (framed(items[i]) || framed(items[j])) continue;
                // Only a pair of swatches is excused; a swatch next to any other kind of control
                // is still checked.
                if (items[i].controlClass == ControlClass::Registered &&
                    items[j].controlClass == ControlClass::Registered)
                    continue;
                const RECT a = seam::ItemRect(dialog, i);
                const RECT b = seam::ItemRect(dialog, j);
                // A gap along one axis is enough. The comparisons are strict because a rectangle's
                // right and bottom edges lie just outside it: with a.right at 50, a b.left of 50
                // means touching and fails, while 51 leaves one free pixel and passes.
                const bool apart =
                    a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
                EXPECT_TRUE(apart) << "controls " << i << " and " << j << " ('" << items[i].text
                                   << "', '" << items[j].text << "')";
            }
        }
    });
}

// Only controls whose text the program sets need entries. The prompt is listed with two texts, so
// its control must fit the longer one.
INSTANTIATE_TEST_SUITE_P(
    Resources, Template,
    ::testing::Values(TemplateCase{"About", "ABOUT", 0, {}},
                      TemplateCase{"ColorEditor",
                                   "COLORDIALOG",
                                   0,
                                   {{dlg::color::RedReadout, "255"},
                                    {dlg::color::GreenReadout, "255"},
                                    {dlg::color::BlueReadout, "255"}}},
                      TemplateCase{"NumericInput",
                                   "INPUTDIA2",
                                   0,
                                   {{dlg::input::Prompt, "Focus area width, in miles:"},
                                    {dlg::input::Prompt, "Elevation multiplier:"},
                                    {dlg::input::MinLabel, "30"},
                                    {dlg::input::MaxLabel, "300"}}},
                      TemplateCase{"CityList", nullptr, dlg::citylist::Resource, {}},
                      TemplateCase{"LatLong", nullptr, dlg::latlong::Resource, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// One expectation: the control `id` in `dialog` is of class `controlClass`. The pointer comes
// straight from the lookup and may be null until the loop checks it.
struct Use {
    const win::DialogTemplate* dialog;
    int id;
    ControlClass controlClass;
};

TEST_F(ProgramDialogsTest, ControlsTheCodeAddressesAreOfTheClassItExpects) {
    const auto* color = win::FindDialogTemplate(dlg::color::Resource);
    const auto* input = win::FindDialogTemplate(dlg::input::Resource);
    const auto* cities = win::FindDialogTemplate(dlg::citylist::Resource);
    const auto* latLong = win::FindDialogTemplate(dlg::latlong::Resource);
    std::vector<Use> uses{
        {color, dlg::color::RedBar, ControlClass::ScrollBar},
        {color, dlg::color::GreenBar, ControlClass::ScrollBar},
        {color, dlg::color::BlueBar, ControlClass::ScrollBar},
        {color, dlg::color::RedReadout, ControlClass::Static},
        {color, dlg::color::GreenReadout, ControlClass::Static},
        {color, dlg::color::BlueReadout, ControlClass::Static},
        {color, dlg::color::LargeSwatch, ControlClass::Registered},
        {input, dlg::input::Bar, ControlClass::ScrollBar},
        {input, dlg::input::Value, ControlClass::Edit},
        {input, dlg::input::MinLabel, ControlClass::Static},
        {input, dlg::input::MaxLabel, ControlClass::Static},
        {input, dlg::input::Prompt, ControlClass::Static},
        {cities, dlg::citylist::List, ControlClass::ListBox},
        {latLong, dlg::latlong::Latitude, ControlClass::Edit},
        {latLong, dlg::latlong::Longitude, ControlClass::Edit},
    };
    // The small swatches come from the array of their ids, so one added there is checked without a
    // new row here.
    for (int swatch : dlg::color::SmallSwatches)
        uses.push_back({color, swatch, ControlClass::Registered});
    for (const Use& use : uses) {
        ASSERT_NE(use.dialog, nullptr);
        const auto& items = use.dialog->items;
        const auto count = std::count_if(items.begin(), items.end(),
                                         [&](const auto& item) { return item.id == use.id; });
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const auto& item) { return item.id == use.id; });
        // An id used twice would make a lookup by id ambiguous. Being an ASSERT, it also
        // guarantees that `found` points at a real item before it is read below.
        ASSERT_EQ(count, 1) << use.id;
        EXPECT_EQ(found->controlClass, use.controlClass) << use.id;
        // Registered says only that the class is a registered one, so the name has to be compared
        // as well.
        if (use.controlClass == ControlClass::Registered) {
            EXPECT_EQ(found->className, dlg::color::SwatchClass) << use.id;
        }
        if (use.controlClass == ControlClass::ListBox) {
            // With LBS_NOTIFY clear, the list box sends its dialog no notice of selection changes
            // or double clicks.
            EXPECT_EQ(found->style & LBS_NOTIFY, 0u) << "tells its dialog of focus changes alone";
        }
    }
}

}  // namespace
