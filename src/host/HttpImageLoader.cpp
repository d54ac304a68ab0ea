#include "host/HttpImageLoader.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <regex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "host/DiskImageCache.h"
#include "host/ImageBytes.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/ui/ImageView.h"

namespace kassio::host {

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

// Where an address points, as the HTTP client takes it.
struct Target {
  std::string origin;  // scheme://host[:port]
  std::string path;    // path and query, at least "/"
};

std::optional<Target> httpTarget(const std::string& address) {
  // Printable ASCII only: a URL holds nothing else unencoded.
  static const std::regex url(
      R"(^([hH][tT][tT][pP][sS]?)://([-A-Za-z0-9._~%!$&'()*+,;=]+|\[[0-9A-Fa-f:.]+\])(:([0-9]{1,5}))?([/?][!-"$-~]*)?(#[!-~]*)?$)");
  std::smatch parts;
  if (!std::regex_match(address, parts, url)) return std::nullopt;
  if (parts[3].matched) {
    const int port = std::stoi(parts[4].str());
    if (port < 1 || port > 65535) return std::nullopt;
  }
  std::string scheme = parts[1].str();
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string path = parts[5].str();
  if (path.empty() || path.front() == '?') path.insert(0, "/");
  return Target{scheme + "://" + parts[2].str() + parts[3].str(), std::move(path)};
}

std::pair<time_t, time_t> secondsAndMicroseconds(double seconds) {
  if (!(seconds > 0)) seconds = 0;
  const double whole = std::floor(seconds);
  return {static_cast<time_t>(whole), static_cast<time_t>((seconds - whole) * 1e6)};
}

Clock::duration durationOf(platform::TimeInterval seconds) {
  if (!(seconds > 0)) return Clock::duration::zero();
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::min(seconds, 1e9)));
}

bool isDecimal(const std::string& text) {
  return !text.empty() && text.size() <= 19 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// The main-loop side: which load each view waits for, and the memory cache.
struct HttpImageLoader::Shown {
  struct Waiting {
    std::weak_ptr<platform::ImageView> view;
    std::uint64_t load = 0;
  };

  explicit Shown(std::size_t memoryBytes) : memory(memoryBytes) {}

  void deliver(const platform::ImageView* key, std::uint64_t load, const std::string& address,
               std::optional<Bytes> png) {
    if (png) memory.insert(address, *png);
    auto found = waiting.find(key);
    if (found == waiting.end() || found->second.load != load) return;  // superseded
    auto view = found->second.view.lock();
    waiting.erase(found);
    if (view && png) view->image = platform::Image::fromData(std::move(*png));
  }

  std::unordered_map<const platform::ImageView*, Waiting> waiting;
  std::uint64_t lastLoad = 0;
  MemoryImageCache memory;
};

// The worker side: a queue of downloads and the threads that run them, started on first use.
struct HttpImageLoader::Workers {
  struct Job {
    std::string address;
    Target target;
    std::shared_ptr<platform::RunLoop> loop;
    std::function<void(std::optional<Bytes>)> deliver;  // runs on `loop`
  };

  explicit Workers(const Settings& given)
      : settings(given),
        disk(given.diskCacheFolder.empty() ? std::nullopt : std::optional(DiskImageCache(given.diskCacheFolder))) {}

  ~Workers() {
    std::unique_lock lock(mutex);
    stopping = true;
    queue.clear();
    wake.notify_all();
    // A client stopped before its socket is open goes on, so each is stopped again until its
    // worker lets go of it. No download starts once stopping is set.
    while (!inFlight.empty()) {
      for (auto* client : inFlight) client->stop();
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      lock.lock();
    }
    lock.unlock();
    for (auto& thread : threads) thread.join();
  }

  void enqueue(Job job) {
    {
      std::lock_guard lock(mutex);
      if (threads.empty()) {
        for (std::size_t i = 0; i < std::max<std::size_t>(settings.workerThreads, 1); ++i)
          threads.emplace_back([this] { work(); });
      }
      queue.push_back(std::move(job));
    }
    wake.notify_one();
  }

  bool waitUntilIdle(Clock::duration limit) {
    std::unique_lock lock(mutex);
    limit = std::min<Clock::duration>(limit, std::chrono::hours(24));  // now + limit must not overflow
    return settled.wait_for(lock, limit, [&] { return queue.empty() && busy == 0; });
  }

  void work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        job = std::move(queue.front());
        queue.pop_front();
        ++busy;
      }
      auto png = fetch(job);
      {
        std::lock_guard lock(mutex);
        // Posted before the job counts as done, so a host that waited for the downloads finds
        // every result on its loop.
        if (!stopping) {
          job.loop->async([deliver = std::move(job.deliver), png = std::move(png)]() mutable { deliver(std::move(png)); });
        }
        --busy;
      }
      settled.notify_all();
    }
  }

  // The image as PNG data, from the disk cache or the network; none when there is none.
  std::optional<Bytes> fetch(const Job& job) {
    std::string error;
    if (disk) {
      if (auto cached = disk->read(job.address)) {
        if (auto png = decodedAsPng(*cached, settings.maxPixels, error)) return png;
      }
    }
    auto body = download(job.target);
    if (!body) return std::nullopt;
    auto png = decodedAsPng(*body, settings.maxPixels, error);
    if (png && disk) disk->write(job.address, *png);
    return png;
  }

  std::optional<Bytes> download(const Target& target) {
    const auto deadline = Clock::now() + durationOf(settings.downloadDeadline);
    httplib::Client client(target.origin);
    if (!client.is_valid()) return std::nullopt;
    const auto [connectSeconds, connectMicros] =
        secondsAndMicroseconds(std::min(settings.connectTimeout, settings.downloadDeadline));
    const auto [readSeconds, readMicros] = secondsAndMicroseconds(settings.readTimeout);
    client.set_connection_timeout(connectSeconds, connectMicros);
    client.set_read_timeout(readSeconds, readMicros);
    client.set_write_timeout(readSeconds, readMicros);
    client.set_keep_alive(false);
    client.set_follow_location(true);
    {
      std::lock_guard lock(mutex);
      if (stopping) return std::nullopt;
      inFlight.insert(&client);
    }
    std::string body;
    bool refused = false;
    // Only a 2xx answer's body is read, and not past the size cap or the deadline. Redirects
    // are followed before the handler sees an answer.
    auto accept = [&](const httplib::Response& response) {
      const auto length = response.get_header_value("Content-Length");
      refused = response.status < 200 || response.status > 299 ||
                (isDecimal(length) && std::stoull(length) > settings.maxImageBytes) ||
                (!length.empty() && !isDecimal(length));
      return !refused;
    };
    auto receive = [&](const char* data, std::size_t size) {
      refused = body.size() + size > settings.maxImageBytes || Clock::now() > deadline || stopping;
      if (!refused) body.append(data, size);
      return !refused;
    };
    auto result = client.Get(target.path, {{"Accept", "image/png, image/jpeg"}}, accept, receive);
    {
      std::lock_guard lock(mutex);
      inFlight.erase(&client);
      if (stopping) return std::nullopt;
    }
    if (!result || refused || result->status < 200 || result->status > 299) return std::nullopt;
    return Bytes(body.begin(), body.end());
  }

  const Settings settings;
  const std::optional<DiskImageCache> disk;
  std::mutex mutex;
  std::condition_variable wake;     // workers: a job came, or stopping
  std::condition_variable settled;  // waitUntilIdle: a job ended
  std::deque<Job> queue;
  std::size_t busy = 0;
  std::atomic<bool> stopping = false;  // also read by downloads under way, to give up
  std::set<httplib::Client*> inFlight;
  std::vector<std::thread> threads;
};

HttpImageLoader::HttpImageLoader(Settings settings)
    : settings_(std::move(settings)),
      shown_(std::make_shared<Shown>(settings_.memoryCacheBytes)),
      workers_(std::make_unique<Workers>(settings_)) {}

HttpImageLoader::~HttpImageLoader() = default;

void HttpImageLoader::load(const std::shared_ptr<platform::ImageView>& view, const std::optional<std::string>& address) {
  if (!view) return;
  shown_->waiting.erase(view.get());
  view->image.reset();
  if (!address) return;
  auto target = httpTarget(*address);
  if (!target) return;
  if (const auto* cached = shown_->memory.find(*address)) {
    view->image = platform::Image::fromData(*cached);
    return;
  }
  const auto load = ++shown_->lastLoad;
  shown_->waiting[view.get()] = {view, load};
  std::weak_ptr<Shown> shown = shown_;
  workers_->enqueue({*address, std::move(*target), platform::Platform::current().runLoop,
                     [shown, key = view.get(), load, address = *address](std::optional<Bytes> png) {
                       if (auto alive = shown.lock()) alive->deliver(key, load, address, std::move(png));
                     }});
}

bool HttpImageLoader::waitForDownloads(std::chrono::steady_clock::duration limit) {
  return workers_->waitUntilIdle(limit);
}

}  // namespace kassio::host
