// The points file in both its forms, and the route file.
#include "app/storage/points_file.h"
#include "app/storage/route_file.h"
#include "core/globals/options.h"
#include "harness/fuzz_target.h"
#include "harness/session.h"

namespace wexa {
namespace {

constexpr std::wstring_view kPointsFile = L"WexaVelmora.wgp";
constexpr std::wstring_view kRouteFile = L"WexaVelmora.wgn";

}  // namespace

std::vector<std::string> MakeSeeds() {
  Session session;
  session.AddPointsAndRoute();
  SavePointsFile();
  // Must be read before the second save, which writes the other form to the same file.
  const std::string binary = Session::ReadProgramFile(kPointsFile);
  OptionFlags.Set(OldSavingFormat);
  SavePointsFile();
  SaveDefaultRoute();
  const std::string route = Session::ReadProgramFile(kRouteFile);
  // An input is written to both files, so the last seed joins points and route to give each reader
  // something in one input.
  return {binary, route, Session::ReadProgramFile(kPointsFile) + route};
}

void FuzzOne(std::string_view input) {
  Session session;
  Alert alert;
  // The same name as in AddPointsAndRoute, so points in inputs grown from the seeds can refer to
  // an alert that exists.
  alert.SetFromInput(L"Near", L"", 400);
  MainMapView->AddOrUpdateAlert(alert);
  // Written after the session is made, because its constructor empties the program folder.
  Session::WriteProgramFile(kPointsFile, input);
  Session::WriteProgramFile(kRouteFile, input);
  LoadPointsFile();
  LoadDefaultRoute();
  session.Use(input);
  MainMapView->ClearRoute();
}

}  // namespace wexa
