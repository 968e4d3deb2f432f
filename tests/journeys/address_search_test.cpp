/*
 * Drives the address search through its dialogs against a local HTTP server that plays the
 * geocoder. A search travels from the typed fields to a request, whose target the server records,
 * and from the reply to a list of addresses, the map and the list of points. Searches that fail
 * end in a message box, and Refusal returns its text. UseGeocoder comes before OpenSearch, which
 * starts the program.
 */
#include <gmock/gmock.h>

#include "core/globals/screen_factor.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "resources/dialogs/address_list.h"
#include "resources/dialogs/address_search.h"
#include "resources/dialogs/points_list.h"
#include "support/http_server.h"

namespace wexa {
namespace {

using namespace address_search;
using testing::ElementsAre;

constexpr std::wstring_view kNoConnection =
    L"Unable to connect to the server, please to try again later.";

class AddressSearch : public Journey {
 protected:
  void OpenSearch() {
    Start();
    OpenFromMainMenu({L"Tools", L"Search for an address", L"Yes"});
  }

  void UseGeocoder() {
    device.services = "geocoder_host = " + server.Host() + "\ngeocoder_app_id = my_id\n";
  }

  // Leaves the search dialog open with its fields filled, so a test can change one field and
  // search again.
  std::wstring Refusal() {
    ui->Press(L"Search");
    const std::wstring text = ui->WaitForBox();
    ui->Press(L"OK");
    return text;
  }

  HttpServer server{[](const ServedRequest& request) -> ServedReply {
    // Matches any target that holds the word, so New Atlantis is not found either.
    if (request.target.find("Atlantis") != std::string::npos) return {"<ResultSet></ResultSet>"};
    return {
        "<ResultSet>\n<Result precision=\"city\"><Latitude>45.9</Latitude>\n"
        "<Longitude>6.13</Longitude><Address></Address><City>Annecy</City><State>France</State>"
        "</Result></ResultSet>"};
  }};
};

TEST_F(AddressSearch, AnAddressIsShownOnTheMapAndAddedAsAPoint) {
  UseGeocoder();
  OpenSearch();
  ui->Type(kStreet, L"1 rue Carr\u00e9e");
  ui->Type(kCity, L"Annecy");
  ui->Type(kCountry, L"France");
  ui->Press(L"Search");
  ui->WaitForTitle(L"List of addresses");
  // A space is sent as '+' and the accented letter as the single byte e9, not as two bytes of
  // UTF-8.
  EXPECT_EQ(server.Requests().at(0).target,
            "/MapsService/V1/geocode?appid=my_id&state=France&city=Annecy&street=1+rue+Carr%e9e");
  EXPECT_FALSE(ui->IsEnabled(L"Show"));
  // The command is sent past the disabled button, so the dialog's own handler has to cope with an
  // empty selection.
  ui->Call([list = ui->Front()] {
    list.Send({.kind = DialogEvent::kCommand, .id = address_list::kShow});
  });
  ASSERT_EQ(ui->Title(), L"List of addresses") << "nothing is selected";
  ui->PickTreeEntry(address_list::kTree, {L"Annecy ,France"});
  ui->Press(L"Show");
  ASSERT_TRUE(IsOnMap());
  const ViewTransform& view = MainMapView->Transform;
  EXPECT_NEAR(view.CentreLatitudeDegrees, 45.9, 1e-6);
  EXPECT_NEAR(view.CentreLongitudeDegrees, 6.13, 1e-6);
  EXPECT_FLOAT_EQ(ui->Call([&] { return view.UserScale; }), 1072.9614f * ScreenDiagonal);

  // Holding the pen on the map brings the list of addresses back, with the entry still there to be
  // picked.
  HoldPen();
  ui->PickTreeEntry(address_list::kTree, {L"Annecy ,France"});
  ui->Press(L"Add Point");
  ui->Press(L"OK");
  ui->Press(L"Back");
  OpenFromMainMenu({L"List points"});
  EXPECT_EQ(ui->TreeSelection(points_list::kTree), L"Annecy ,France") << "it lies at the centre";
}

TEST_F(AddressSearch, ExplainsWhatCannotBeAskedOrFoundAndRemembersIt) {
  UseGeocoder();
  OpenSearch();
  EXPECT_EQ(Refusal(), L"You have to define at least the country!");
  for (const auto* country : {L"Atlantis", L"New Atlantis", L"Atlantis"}) {
    ui->Type(kCountry, country);
    EXPECT_EQ(Refusal(), L"Address not found!");
  }
  // Each '#' is sent as three characters, and the request would not fit.
  ui->Type(kStreet, std::wstring(62, L'#'));
  // 62 signs would take 186 characters once escaped, while the 40 below take 120 and are sent.
  EXPECT_EQ(Refusal(), L"The address is too long, please shorten it.");
  ui->Type(kStreet, std::wstring(40, L'#'));
  EXPECT_EQ(Refusal(), L"Address not found!");
  // Three searches by country and the one with 40 signs; the two refusals made before sending add
  // nothing.
  EXPECT_EQ(server.Requests().size(), 4u);

  ui->Press(L"Cancel");
  ui->Press(L"Search for an address");
  // The latest country comes first, and one that is searched for again moves up instead of being
  // listed twice.
  EXPECT_THAT(ui->Items(kCountry), ElementsAre(L"Atlantis", L"New Atlantis", L"", L""));
}

TEST_F(AddressSearch, NeedsAHost) {
  OpenSearch();
  ui->Type(kCountry, L"France");
  EXPECT_EQ(Refusal(), kNoConnection);
}

}  // namespace
}  // namespace wexa
