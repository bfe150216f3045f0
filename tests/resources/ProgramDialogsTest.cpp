// The program's dialog resources: found by name in any case or by number, made with every
// control inside the dialog and the focus where the dialogs' code expects it, and holding the
// controls of the classes that code addresses by id.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "DialogIds.h"
#include "ProgramResources.h"
#include "win/Dialog.h"
#include "win/TestSeam.h"
#include "win/WindowClasses.h"

namespace {

namespace seam = win::test;
using win::ControlClass;

class ProgramDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::InstallResources(ProgramResources());
        WNDCLASS swatch;
        swatch.style = CS_DBLCLKS;
        swatch.className = dlg::color::SwatchClass;
        RegisterClass(swatch);
    }
    void TearDown() override {
        UnregisterClass(dlg::color::SwatchClass);
        win::InstallResources({});
        seam::ProcessMessages();
    }

    seam::ScriptedAnswers answers;
};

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
    EXPECT_EQ(answers.asked().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, ProgramDialog,
    ::testing::Values(DialogCase{"About", "ABOUT", 0, "About", 0},
                      DialogCase{"ColorEditor", "colordialog", 0, "Color Editor", IDOK},
                      DialogCase{"NumericInput", "INPUTDIA2", 0, "caption", dlg::input::Value},
                      DialogCase{"CityList", nullptr, dlg::citylist::Resource, "City List", IDOK},
                      DialogCase{"LatLong", nullptr, dlg::latlong::Resource,
                                 "Specify Latitude / Longitude", dlg::latlong::Latitude}),
    [](const auto& param) { return std::string(param.param.name); });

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
    for (int swatch : dlg::color::SmallSwatches)
        uses.push_back({color, swatch, ControlClass::Registered});
    for (const Use& use : uses) {
        ASSERT_NE(use.dialog, nullptr);
        const auto& items = use.dialog->items;
        const auto count = std::count_if(items.begin(), items.end(),
                                         [&](const auto& item) { return item.id == use.id; });
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const auto& item) { return item.id == use.id; });
        ASSERT_EQ(count, 1) << use.id;
        EXPECT_EQ(found->controlClass, use.controlClass) << use.id;
        if (use.controlClass == ControlClass::Registered) {
            EXPECT_EQ(found->className, dlg::color::SwatchClass) << use.id;
        }
        if (use.controlClass == ControlClass::ListBox) {
            EXPECT_EQ(found->style & LBS_NOTIFY, 0u) << "tells its dialog of focus changes alone";
        }
    }
}

}  // namespace
