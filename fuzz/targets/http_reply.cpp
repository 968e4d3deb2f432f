// What a server may answer when it is asked for a tile, the template update or an address.
#include <mutex>

#include "app/screens/addresses/geocoder.h"
#include "core/text/format.h"
#include "harness/fuzz_target.h"
#include "harness/images.h"
#include "harness/session.h"
#include "platform/system/utf8.h"
#include "support/http_server.h"
#include "tiles/template_update.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

enum Request : unsigned { kTile, kOverlaidTile, kTemplateUpdate, kAddress, kRequestCount };

// Gives the same reply to everything but the question for a source's placeholder.
class Server {
 public:
  Server() {
    FuzzDevice().Configure(Sprintf("[services]\ntemplate_update_host = %s\ngeocoder_host = %s\n",
                                   server_.Host(), server_.Host()));
  }

  // Keeps no request of an earlier input, so that an input that leaks memory still shows.
  void SetReply(std::string body) {
    server_.ForgetRequests();
    const std::lock_guard lock(mutex_);
    body_ = std::move(body);
  }

  std::wstring TileTemplate() const { return FromUtf8(server_.Url("/*GMX*")); }

 private:
  std::mutex mutex_;
  std::string body_;
  HttpServer server_{[this](const ServedRequest& request) {
    const std::lock_guard lock(mutex_);
    return ServedReply{request.target == "/524288" ? "no imagery" : body_};
  }};
};

void FetchTile(const Server& server, bool overlaid) {
  TileAddress address{4232, 5245, 14, 0};
  while (TileSources[address.Source].OverlayOn.has_value() != overlaid) ++address.Source;
  for (int source = 0; source < kTileSourceCount; ++source) {
    SetUrlTemplate(source, server.TileTemplate());
  }
  if (NetTile tile(address); tile.Download({})) tile.Decode({});
}

// The new templates may name any host, so nothing is fetched with them.
void UpdateTemplates() {
  FetchTemplateUpdate({});
  for (int source = 0; source < kTileSourceCount; ++source) {
    BuildUrls({0, 0, 1, source});
    BuildUrls({524'288, 524'287, kFinestTileLevel, source});
  }
}

void SearchAddress() {
  if (const auto reply = AskGeocoder({})) AddressResultList().ParseReply(*reply);
}

}  // namespace

std::vector<std::string> MakeSeeds() {
  return {WithChoice(kTile, MakeImage("256x256", {"-quality", "5", "jpg:-"})),
          WithChoice(kTile, MakeImage("256x256", {"-colors", "4", "png8:-"})),
          WithChoice(kOverlaidTile, MakeImage("256x256", {"-colors", "4", "png32:-"})),
          WithChoice(kTemplateUpdate, "UrlVersion:12:http://a*RND*.invalid/*ZM1*/*GMX*/*GMY*\n"),
          WithChoice(
              kAddress,
              "<ResultSet><Result precision=\"city\"><Latitude>45.9</Latitude><Longitude>6.1"
              "</Longitude><Address>1 A &amp; B</Address><City>Lac</City></Result></ResultSet>")};
}

void FuzzOne(std::string_view input) {
  static Server server;
  const Session session;
  const unsigned request = TakeChoice(input) % kRequestCount;
  server.SetReply(WithPngChecksums(input));
  if (request == kTemplateUpdate) return UpdateTemplates();
  if (request == kAddress) return SearchAddress();
  FetchTile(server, request == kOverlaidTile);
}

}  // namespace wexa
