#include "FindPlaceDialog.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "DialogIds.h"
#include "win/classlib/Edit.h"
#include "win/classlib/ListBox.h"

using win::OnChild;

const win::ResponseTable<TFindPlaceDialog> TFindPlaceDialog::Responses{
    OnChild(dlg::findplace::Query, &TFindPlaceDialog::QueryNotified),
    OnChild(dlg::findplace::Matches, &TFindPlaceDialog::MatchesNotified),
};

namespace {

// Four decimals in every locale (about 10 m).
std::string Degrees(double value) {
    char text[32];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

WORD NotificationOf(const TMessage& msg) {
    return HIWORD(msg.LParam);
}

}  // namespace

std::string PlaceLine(const Place& place) {
    if (place.kind == PlaceKind::Town) return place.name;
    return place.name + " (" + std::string(PlaceKindName(place.kind)) + ")";
}

std::string PositionLine(const TypedCoordinates& position) {
    const double north = position.latitude;
    const double west = position.longitude;
    std::string line = Degrees(std::abs(north)) + (north < 0 ? " S, " : " N, ") +
                       Degrees(std::abs(west)) + (west < 0 ? " E" : " W");
    if (position.reading == CoordinateReading::OffTheMap)
        line += ": off the map (30 to 50 N, 105 to 125 W)";
    return line;
}

TFindPlaceDialog::TFindPlaceDialog(TWindowsObject* parent, int resourceId,
                                   const std::vector<FindablePlace>& places, FoundPlace& found)
    : TDialog(parent, resourceId), places_(places), found_(found) {
    query_ = AdoptChild(std::make_unique<TEdit>(this, dlg::findplace::Query, TextLength));
    matches_ = AdoptChild(std::make_unique<TListBox>(this, dlg::findplace::Matches));
}

bool TFindPlaceDialog::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TDialog::Respond(msg);
}

std::string TFindPlaceDialog::Typed() {
    char text[TextLength] = {};
    query_->GetText(text, static_cast<int>(TextLength));
    return text;
}

void TFindPlaceDialog::QueryNotified(TMessage& msg) {
    if (NotificationOf(msg) != EN_CHANGE) return;
    const std::string typed = Typed();
    position_ = ReadCoordinates(typed);
    matches_->ClearList();
    shown_.clear();
    if (position_.reading != CoordinateReading::NotCoordinates) {
        matches_->AddString(PositionLine(position_).c_str());
        return;
    }
    shown_ = MatchPlaces(places_, typed, MatchesShown);
    for (const std::size_t place : shown_)
        matches_->AddString(PlaceLine(places_[place].place).c_str());
    if (!shown_.empty()) matches_->SetSelIndex(0);
}

void TFindPlaceDialog::MatchesNotified(TMessage& msg) {
    if (NotificationOf(msg) == LBN_DBLCLK) CloseWindow(IDOK);
}

bool TFindPlaceDialog::CanClose() {
    found_ = FoundPlace{};
    found_.typed = Typed();
    if (position_.reading != CoordinateReading::NotCoordinates) {
        found_.what = FoundPlace::What::Position;
        found_.position = position_;
        return true;
    }
    const int line = matches_->GetSelIndex();
    if (line >= 0 && static_cast<std::size_t>(line) < shown_.size()) {
        found_.what = FoundPlace::What::Place;
        found_.place = shown_[static_cast<std::size_t>(line)];
    }
    return true;
}
