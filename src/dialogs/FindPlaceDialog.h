#pragma once
// Find Place: a text field above a list of the places whose names hold the text, best first,
// renewed at every change of the text. A text that reads as a latitude and longitude shows that
// position as the list's one line instead. OK, Enter or a double click on a line ends the dialog
// with what it shows: the chosen line's place, else the position.

#include <cstddef>
#include <string>
#include <vector>

#include "terrain/PlaceSearch.h"
#include "view/CoordinateText.h"
#include "win/classlib/Dialog.h"

class TEdit;
class TListBox;

// What Find Place ended on.
struct FoundPlace {
    enum class What { Nothing, Place, Position };
    What what = What::Nothing;
    std::size_t place = 0;      // with Place: its position among the dialog's places
    TypedCoordinates position;  // with Position: on the map or off it
    std::string typed;          // the text as it was
};

class TFindPlaceDialog : public TDialog {
public:
    static constexpr std::size_t MatchesShown = 100;
    static constexpr unsigned TextLength = 81;  // 80 characters and the terminator

    TFindPlaceDialog(TWindowsObject* parent, int resourceId,
                     const std::vector<FindablePlace>& places, FoundPlace& found);

protected:
    bool Respond(TMessage& msg) override;
    bool CanClose() override;

private:
    void QueryNotified(TMessage& msg);
    void MatchesNotified(TMessage& msg);
    std::string Typed();

    TEdit* query_;
    TListBox* matches_;
    const std::vector<FindablePlace>& places_;
    FoundPlace& found_;
    std::vector<std::size_t> shown_;  // the place on each line
    TypedCoordinates position_;       // what the text reads as

    static const win::ResponseTable<TFindPlaceDialog> Responses;
};

// How a place shows on its line: a town by its name, anything else with its kind after it.
std::string PlaceLine(const Place& place);
// How a typed position shows: "36.5780 N, 118.2920 W", with a note when it is off the map.
std::string PositionLine(const TypedCoordinates& position);
