/*
 * Tests HttpImageLoader against a real HTTP server, run on loopback by cpp-httplib in its own
 * thread. ImageServer answers each path with a Route and counts the requests per path. It can also
 * hold a path's answer on a promise until the test releases it, which lets a test decide which of
 * two downloads ends first. Downloads run off the main loop, and their results reach views only
 * when the VirtualHost's loop runs. So tests either `settle` (wait for all downloads, then run the
 * loop) or `pumpUntil` some condition holds. The tests cover the memory and disk caches, failed
 * downloads, size caps, JPEG conversion, later loads replacing earlier ones, bad addresses and
 * ending the loader.
 */
#include "host/HttpImageLoader.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "host/ImageBytes.h"
#include "host/TestImages.h"
#include "host/VirtualHost.h"
#include "kassio/platform/ui/ImageView.h"

namespace kassio::host {
namespace {

using namespace test;
using platform::Image;
using platform::ImageView;

// A loopback HTTP server with a body per path, counting the requests for each. A held path
// answers only once released.
class ImageServer {
 public:
  // How one path is answered. When `gate` is valid, the handler waits on it before it responds.
  struct Route {
    Bytes body;
    int status = 200;
    std::string contentType = "image/png";
    bool chunked = false;  // sent without a Content-Length
    std::shared_future<void> gate{};
  };

  ImageServer() {
    server_.Get(R"(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      // The answer for a path with no route.
      Route route{bytesOf("no such image"), 404, "text/plain"};
      {
        // Handler threads and the test thread share routes_ and requests_. The route is copied out
        // under the lock, so waiting on its gate does not block serve or requests.
        std::lock_guard lock(mutex_);
        ++requests_[request.path];
        if (auto found = routes_.find(request.path); found != routes_.end()) route = found->second;
      }
      if (route.gate.valid()) route.gate.wait();
      response.status = route.status;
      // The body lives in a shared_ptr because the chunked provider runs after the handler has
      // returned.
      auto body = std::make_shared<std::string>(route.body.begin(), route.body.end());
      if (!route.chunked) return response.set_content(*body, route.contentType.c_str());
      // The whole body is written in one call and the stream is then closed, with no
      // Content-Length header.
      response.set_chunked_content_provider(route.contentType, [body](std::size_t, httplib::DataSink& sink) {
        sink.write(body->data(), body->size());
        sink.done();
        return true;
      });
    });
    // The server binds a free port on loopback and listens on its own thread. The wait below means
    // no request can arrive before the server is running.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~ImageServer() {
    // Setting every gate still held lets handlers blocked in `wait` finish, before the server
    // stops and its thread is joined.
    for (auto& [path, gate] : gates_) gate.set_value();
    server_.stop();
    thread_.join();
  }

  void serve(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
  }
  // The path answers with `route` once released: release(path), or the server's end.
  void hold(const std::string& path, Route route) {
    // Only the test thread touches gates_; the handler sees only the shared_future copied into the
    // route.
    route.gate = gates_[path].get_future().share();
    serve(path, std::move(route));
  }
  void release(const std::string& path) {
    // `at` throws for a path that is not held. Erasing the entry lets a later `hold` of the same
    // path make a fresh promise, since a promise can be set only once.
    gates_.at(path).set_value();
    gates_.erase(path);
  }
  int requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    // A path that was never requested reads as 0, because operator[] inserts a zero.
    return requests_[path];
  }
  std::string address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> requests_;
  std::map<std::string, std::promise<void>> gates_;
};

class HttpImageLoaderTest : public ::testing::Test {
 protected:
  // The default cap is 1 << 20 = 1,048,576 bytes. The cache folder sits inside the host's
  // directory, apart from the host loader's own "image-cache".
  HttpImageLoader::Settings settings(std::size_t maxImageBytes = 1 << 20) {
    return {.diskCacheFolder = device.directory() / "test-cache", .maxImageBytes = maxImageBytes};
  }
  // Lets every download end, then runs what they posted to the main loop.
  void settle(HttpImageLoader& loader) {
    // A fatal failure here returns only from this helper. The test goes on, with the failure
    // recorded.
    ASSERT_TRUE(loader.waitForDownloads(std::chrono::seconds(30))) << "a download did not end";
    device.loop()->runDue();
  }
  // Pumps the main loop until `done` holds, failing after a generous bound.
  template <class Done>
  void pumpUntil(Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), limit) << "gave up waiting";
      device.loop()->runDue();
      // The short sleep stops the loop from spinning while the server and download threads work.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static std::shared_ptr<ImageView> viewShowing(Image image) {
    auto view = std::make_shared<ImageView>();
    view->image = std::move(image);
    return view;
  }

  VirtualHost device;
  ImageServer server;
  const Bytes png = pngFile(6, 4);
};

TEST_F(HttpImageLoaderTest, ShowsTheDownloadedImageOnceTheMainLoopRuns) {
  HttpImageLoader loader(settings());
  server.serve("/qr.png", {png});
  auto view = viewShowing(Image::named("placeholder"));
  loader.load(view, server.address("/qr.png"));
  EXPECT_EQ(view->image, std::nullopt) << "the earlier image stays while loading";

  ASSERT_TRUE(loader.waitForDownloads(std::chrono::seconds(30)));
  EXPECT_EQ(view->image, std::nullopt) << "the image was set off the main loop";
  device.loop()->runDue();
  EXPECT_EQ(view->image, Image::fromData(png));
  // One download served the view, with no retry or second request.
  EXPECT_EQ(server.requests("/qr.png"), 1);
}

TEST_F(HttpImageLoaderTest, MemoryCacheShowsALoadedAddressAtOnceWithoutARequest) {
  HttpImageLoader loader(settings());
  server.serve("/qr.png", {png});
  loader.load(std::make_shared<ImageView>(), server.address("/qr.png"));
  settle(loader);

  auto second = std::make_shared<ImageView>();
  loader.load(second, server.address("/qr.png"));
  // A memory cache hit sets the image inside `load` itself, before any loop run.
  EXPECT_EQ(second->image, Image::fromData(png));
  settle(loader);
  EXPECT_EQ(server.requests("/qr.png"), 1);
}

TEST_F(HttpImageLoaderTest, DiskCacheServesAnotherLoaderWithoutARequest) {
  server.serve("/qr.png", {png});
  {
    // The first loader ends with its scope, so the second one can find the image only in the
    // shared disk cache folder.
    HttpImageLoader first(settings());
    first.load(std::make_shared<ImageView>(), server.address("/qr.png"));
    settle(first);
  }
  HttpImageLoader second(settings());
  auto view = std::make_shared<ImageView>();
  second.load(view, server.address("/qr.png"));
  settle(second);
  EXPECT_EQ(view->image, Image::fromData(png));
  EXPECT_EQ(server.requests("/qr.png"), 1);
}

TEST_F(HttpImageLoaderTest, FailedDownloadsLeaveNoImageAndAreNotCached) {
  // The cases are: error statuses even with a valid PNG body, a non-image body, text labelled as
  // PNG, and a PNG cut in half. A request count equal to the number of cases shows that no failure
  // was served from a cache.
  const std::vector<std::pair<const char*, ImageServer::Route>> cases{
      {"not found, with an image body", {png, 404}},
      {"server error", {png, 500}},
      {"a text body", {bytesOf("<html>hello</html>"), 200, "text/html"}},
      {"text labelled as an image", {bytesOf("not really a png"), 200}},
      {"a truncated PNG", {Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2))}},
  };
  HttpImageLoader loader(settings());
  for (const auto& [what, route] : cases) {
    server.serve("/image", route);
    auto view = viewShowing(Image::named("placeholder"));
    loader.load(view, server.address("/image"));
    settle(loader);
    EXPECT_EQ(view->image, std::nullopt) << what;
  }
  EXPECT_EQ(server.requests("/image"), static_cast<int>(cases.size())) << "a failure was served from a cache";
  EXPECT_FALSE(std::filesystem::exists(device.directory() / "test-cache")) << "a failure was written to disk";
}

TEST_F(HttpImageLoaderTest, BodiesOverTheSizeCapAreRefused) {
  struct Case {
    const char* what;
    std::size_t cap;
    bool chunked;
    bool shown;
  };
  // Given a PNG of N bytes, a cap of N - 1 is refused whether the length is declared or streamed,
  // and a cap of N is accepted. So the cap includes its own value.
  const std::vector<Case> cases{
      {"declared length over the cap", png.size() - 1, false, false},
      {"streamed past the cap", png.size() - 1, true, false},
      {"exactly the cap", png.size(), false, true},
      {"streamed, exactly the cap", png.size(), true, true},
  };
  for (const auto& [what, cap, chunked, shown] : cases) {
    // Only the cap is set here; no disk cache folder is given.
    HttpImageLoader loader({.maxImageBytes = cap});
    server.serve("/big.png", {png, 200, "image/png", chunked});
    auto view = std::make_shared<ImageView>();
    loader.load(view, server.address("/big.png"));
    settle(loader);
    EXPECT_EQ(view->image.has_value(), shown) << what;
  }
}

TEST_F(HttpImageLoaderTest, JpegIsShownAsAPngOfTheSameSize) {
  HttpImageLoader loader(settings());
  server.serve("/photo.jpg", {jpegFile(5, 3), 200, "image/jpeg"});
  auto view = std::make_shared<ImageView>();
  loader.load(view, server.address("/photo.jpg"));
  settle(loader);
  ASSERT_TRUE(view->image);
  // A 5×3 JPEG comes out as PNG data that still measures 5×3.
  EXPECT_TRUE(isPng(view->image->data));
  EXPECT_EQ(imageSize(view->image->data), std::make_pair(5, 3));
}

TEST_F(HttpImageLoaderTest, ALaterLoadForTheViewWinsOverAnEarlierOneStillUnderWay) {
  struct Case {
    const char* what;
    std::optional<std::string> later;
    bool earlierEndsFirst;  // else the later load ends first
    std::optional<Image> shown;
  };
  server.serve("/fast.png", {png});
  // Case 1: the later, fast load shows first, and the slow result that follows must not replace
  // it. Case 2: a later load with no address empties the view, and the slow result is ignored.
  // Case 3: the slow success reaches the loop first, yet the later 404 leaves the view empty.
  const std::vector<Case> cases{
      {"another address, ending first", server.address("/fast.png"), false, Image::fromData(png)},
      {"no address", std::nullopt, false, std::nullopt},
      {"another address that fails, ending last", server.address("/missing.png"), true, std::nullopt},
  };
  for (const auto& [what, later, earlierEndsFirst, shown] : cases) {
    HttpImageLoader loader(settings());  // each case starts with empty caches
    // Clearing the disk cache keeps an earlier case's fast image from being served without a
    // download.
    std::filesystem::remove_all(device.directory() / "test-cache");
    server.hold("/slow.png", {pngFile(2, 2, 0xE22853)});
    // The 404 is held only in the last case, so that the slow download can finish before it.
    if (earlierEndsFirst) server.hold("/missing.png", {bytesOf("gone"), 404, "text/plain"});
    auto view = std::make_shared<ImageView>();
    loader.load(view, server.address("/slow.png"));
    loader.load(view, later);
    if (earlierEndsFirst) {
      server.release("/slow.png");
      // The 404 is allowed to answer only after the earlier result is waiting on the loop.
      pumpUntil([&] { return device.loop()->hasPendingTasks(); });  // its result is on the loop
      server.release("/missing.png");
    } else {
      // With a later address, the test waits until its image shows before the slow answer is let
      // through.
      if (later) pumpUntil([&] { return view->image.has_value(); });
      server.release("/slow.png");
    }
    settle(loader);
    EXPECT_EQ(view->image, shown) << what;
  }
}

TEST_F(HttpImageLoaderTest, UnusableAddressesEmptyTheViewWithoutARequest) {
  server.serve("/qr.png", {png});
  const auto good = server.address("/qr.png");
  // The addresses are: none, empty, relative, non-HTTP schemes, a missing or empty host, a port
  // out of range or zero, a trailing space, a space or newline in the path, and user info. Each
  // view starts with an image and must end empty.
  const std::vector<std::optional<std::string>> addresses{
      std::nullopt,
      "",
      "qr.png",
      "ftp://127.0.0.1/qr.png",
      "file:///tmp/qr.png",
      "http://",
      "http:///qr.png",
      "http://127.0.0.1:99999/qr.png",
      "http://127.0.0.1:0/qr.png",
      good + " ",
      "http://127.0.0.1/q r.png",
      "http://user@127.0.0.1/qr.png",
      "http://127.0.0.1/qr\n.png",
  };
  HttpImageLoader loader(settings());
  for (const auto& address : addresses) {
    auto view = viewShowing(Image::fromData(png));
    loader.load(view, address);
    settle(loader);
    EXPECT_EQ(view->image, std::nullopt) << address.value_or("(none)");
  }
  EXPECT_EQ(server.requests("/qr.png"), 0);
}

TEST_F(HttpImageLoaderTest, AddressesMayCarryPortQueryAndFragment) {
  server.serve("/qr", {png});
  HttpImageLoader loader(settings());
  // Every address has to reach the "/qr" route, so the query and the fragment must stay out of the
  // requested path. Percent escapes are also accepted.
  for (const auto& suffix : {"/qr?tid=T1&size=2", "/qr#top", "/qr?x=%20y"}) {
    auto address = server.address(suffix);
    address.replace(0, 4, "HTTP");  // the scheme is read in any case
    auto view = std::make_shared<ImageView>();
    loader.load(view, address);
    settle(loader);
    EXPECT_EQ(view->image, Image::fromData(png)) << address;
  }
}

TEST_F(HttpImageLoaderTest, EndingTheLoaderStopsADownloadUnderWay) {
  auto view = std::make_shared<ImageView>();
  {
    HttpImageLoader loader(settings());
    server.hold("/slow.png", {png});
    loader.load(view, server.address("/slow.png"));
    // Waiting for the server to see the request makes sure the loader ends while its download is
    // really in flight.
    pumpUntil([&] { return server.requests("/slow.png") == 1; });
  }  // returns while the server still holds the answer
  // The held answer arrives only after the loader has ended, and running the loop applies nothing
  // to the view.
  server.release("/slow.png");
  device.loop()->runDue();
  EXPECT_EQ(view->image, std::nullopt);
}

TEST_F(HttpImageLoaderTest, TheHostsLoaderKeepsItsDiskCacheInTheHostsDirectory) {
  server.serve("/qr.png", {png});
  auto view = std::make_shared<ImageView>();
  // The platform's loader is the host's own loader, so settling device.imageLoader() waits for
  // this download. Its cache folder holds exactly one entry afterwards.
  platform::Platform::current().imageLoader->load(view, server.address("/qr.png"));
  settle(*device.imageLoader());
  EXPECT_EQ(view->image, Image::fromData(png));
  EXPECT_EQ(device.imageLoader()->settings().diskCacheFolder, device.directory() / "image-cache");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.directory() / "image-cache"), {}), 1);
}

}  // namespace
}  // namespace kassio::host
