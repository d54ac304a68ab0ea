/*
 * Runs netlane calls as HTTP POSTs on a pool of worker threads. send() queues a Job, a worker
 * takes it, and perform() posts it through its own httplib client. A watcher thread stops any
 * client whose deadline has passed, and every client once shutdown begins. The Transport holds
 * everything these threads share (queue, busy count, in-flight calls, stopping flag) under one
 * mutex. make() checks the URL and settings before any thread starts, and the destructor sets
 * stopping, drops the queue, wakes every thread and joins them.
 */
#include "host/HttpNetlane.h"

#include <httplib.h>
#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "kassio/platform/json/JsonValue.h"
#include "kassio/platform/text/Uuid.h"
#include "kassio/transactions/AuthCustomeWire.h"

namespace kassio::host {

namespace {

using Clock = std::chrono::steady_clock;

// One queued request: the full path (prefix included), the JSON body, the deadline fixed by
// send(), and the handler that a worker calls with the reply.
struct Job {
  std::string path;
  std::string body;
  std::string idempotencyKey;  // empty for requests that change no payment
  bool mayRetry = false;
  Clock::time_point deadline;
  NetlaneManager::ReplyHandler reply;
};

// One request on the wire. The deadline watcher holds it while it stops the client, so the
// client outlives every stop() even when its worker is done with it.
struct Call {
  // The deadline is copied from the job so the watcher can judge the call without its job.
  Call(const std::string& origin, const HttpNetlane::Settings& settings, Clock::time_point deadline)
      : client(origin, settings.clientCertificateFile, settings.clientKeyFile), deadline(deadline) {}
  httplib::Client client;
  Clock::time_point deadline;
};

// A reply whose first two fields are empty and whose reason is set, used for every call that did
// not produce an HTTP answer or was refused.
NetlaneManager::Reply failedCall(std::string reason) { return {std::nullopt, std::nullopt, std::move(reason)}; }

// Splits seconds into the whole-seconds and microseconds pair that httplib's timeout setters take;
// zero, negatives and NaN (for which `seconds > 0` is false) become zero. Example: 2.75 gives {2,
// 750000}.
std::pair<time_t, time_t> secondsAndMicroseconds(platform::TimeInterval seconds) {
  if (!(seconds > 0)) seconds = 0;
  const double whole = std::floor(seconds);
  return {static_cast<time_t>(whole), static_cast<time_t>((seconds - whole) * 1e6)};
}

// The same NaN and negative guard; the cap at 1e9 seconds keeps the conversion to clock ticks from
// overflowing, so a huge callDeadline still yields a usable time point.
Clock::duration durationOf(platform::TimeInterval seconds) {
  if (!(seconds > 0)) return Clock::duration::zero();
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::min(seconds, 1e9)));
}

// Keys come from the kernel's random source, never from a seeded generator: a key repeated by
// another run or another gateway would be answered with that one's payment.
std::string freshIdempotencyKey() {
  platform::Uuid::Bytes bytes{};
  std::size_t filled = 0;
  // getrandom may fill fewer bytes than asked or be interrupted by a signal; EINTR is retried, and
  // any other error throws out of send().
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("getrandom failed");
    }
    filled += static_cast<std::size_t>(got);
  }
  return platform::Uuid::version4(bytes).uuidString();
}

// ASCII case-insensitive comparison, since header names are case-insensitive; the four-iterator
// std::equal also requires equal lengths.
bool sameName(const std::string& a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// The reason the settings cannot be used, or empty.
std::string settingsProblem(const HttpNetlane::Settings& settings, bool https) {
  // The characters allowed in an HTTP header name (the token rule).
  static const std::regex token(R"(^[!#$%&'*+.^_`|~0-9A-Za-z-]+$)");
  // Written as !(x > 0) so that NaN is rejected too.
  if (!(settings.callDeadline > 0)) return "the call deadline must be positive";
  if (settings.maxAnswerBytes == 0) return "the answer size cap must be positive";
  if (settings.clientCertificateFile.empty() != settings.clientKeyFile.empty())
    return "a client certificate needs both its certificate and its key file";
  if (!settings.clientCertificateFile.empty() && !https) return "a client certificate needs an https URL";
  // Only checks that each named file opens for reading; whether the certificate and key actually
  // load is checked later, in make().
  for (const auto* file : {&settings.clientCertificateFile, &settings.clientKeyFile}) {
    if (!file->empty() && !std::ifstream(*file)) return "cannot read \"" + *file + "\"";
  }
  if (!settings.proxyHost.empty() && (settings.proxyPort < 1 || settings.proxyPort > 65535))
    return "the proxy port must be 1 to 65535";
  if (settings.proxyHost.empty() && (settings.proxyPort != 0 || !settings.proxyUser.empty()))
    return "proxy settings without a proxy host";
  // Names the netlane or httplib set on every request; Authorization and Proxy-Authorization are
  // reserved only when the settings make the client send them.
  std::vector<std::string_view> ownHeaders{"Accept", "Content-Type", "Content-Length", "Transfer-Encoding", "Host",
                                           "Connection", idempotencyKeyHeader};
  if (!settings.bearerToken.empty()) ownHeaders.push_back("Authorization");
  if (!settings.proxyUser.empty()) ownHeaders.push_back("Proxy-Authorization");
  for (const auto& [name, value] : settings.extraHeaders) {
    if (!std::regex_match(name, token)) return "not a header name: \"" + name + "\"";
    // The explicit length 3 keeps the NUL in the set; a string_view built from the bare literal
    // would stop before it.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
      return "the header \"" + name + "\" has a line break in its value";
    for (auto own : ownHeaders) {
      if (sameName(name, own)) return "the header \"" + name + "\" is set by the netlane itself";
    }
  }
  return {};
}

}  // namespace

// Settings, origin and pathPrefix are written by make() before any thread starts and are only read
// afterwards; the fields from mutex down are guarded by mutex.
struct HttpNetlane::Transport {
  Settings settings;
  std::string origin;      // scheme://host[:port]
  std::string pathPrefix;  // the base URL's path, without a trailing slash

  std::mutex mutex;
  std::condition_variable wake;         // workers: a job was queued, or stopping
  std::condition_variable watcherWake;  // watcher: a call started, or stopping
  std::condition_variable settled;      // waitForCalls: a call ended, or stopping
  std::deque<Job> queue;
  std::size_t busy = 0;  // jobs taken by a worker whose reply has not been handed over yet
  // Calls whose client the watcher may stop; the shared_ptr keeps each client alive while stop()
  // runs on it.
  std::set<std::shared_ptr<Call>> inFlight;
  bool stopping = false;
  std::vector<std::thread> workers;
  std::thread watcher;

  // ++busy happens under the same lock as the pop, and --busy only after the reply is handed over,
  // so waitUntilIdle never sees an empty queue and zero busy while a job is between those steps.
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
      auto reply = perform(job);
      // No reply at all during shutdown, matching the destructor's promise that aborted calls
      // never answer.
      if (reply) job.reply(std::move(*reply));
      {
        std::lock_guard lock(mutex);
        --busy;
      }
      settled.notify_all();
    }
  }

  bool waitUntilIdle(Clock::duration limit) {
    std::unique_lock lock(mutex);
    limit = std::min<Clock::duration>(limit, std::chrono::hours(24));  // now + limit must not overflow
    return settled.wait_for(lock, limit, [&] { return queue.empty() && busy == 0; });
  }

  // Stops each call whose deadline has passed, and every call once the transport is stopping.
  // A stop() that comes before the client has opened its socket does nothing, so a late call is
  // stopped again, shortly after, until its worker lets go of it.
  void watch() {
    // How soon a stopped call is stopped again if stop() came too early to take effect.
    constexpr auto again = std::chrono::milliseconds(20);
    std::unique_lock lock(mutex);
    for (;;) {
      // Exits only when stopping and every worker has removed its call.
      if (stopping && inFlight.empty()) return;
      const auto now = Clock::now();
      std::vector<std::shared_ptr<Call>> late;
      auto next = Clock::time_point::max();
      for (const auto& call : inFlight) {
        if (stopping || call->deadline <= now) {
          late.push_back(call);
        } else {
          next = std::min(next, call->deadline);
        }
      }
      if (!late.empty()) {
        lock.unlock();  // stop() may wait for a connection attempt to end
        for (const auto& call : late) call->client.stop();
        lock.lock();
        next = std::min(next, Clock::now() + again);
      }
      // With no deadline pending, it sleeps until perform() registers a call or the destructor
      // wakes it; a spurious wakeup just reruns the scan.
      if (next == Clock::time_point::max()) {
        watcherWake.wait(lock);
      } else {
        watcherWake.wait_until(lock, next);
      }
    }
  }

  // The reply, or none when the transport is shutting down.
  std::optional<NetlaneManager::Reply> perform(const Job& job) {
    // The deadline may already have run out while the job sat in the queue.
    const auto left = job.deadline - Clock::now();
    if (left <= Clock::duration::zero()) return failedCall("The call's deadline passed before it was sent");
    auto call = std::make_shared<Call>(origin, settings, job.deadline);
    httplib::Client& client = call->client;
    if (!client.is_valid()) return failedCall("The HTTPS client could not be set up with the client certificate");
    const double secondsLeft = std::chrono::duration<double>(left).count();
    // Only the connect timeout is clipped to the time left; the watcher enforces the deadline over
    // reading and writing.
    const auto [connectSeconds, connectMicros] = secondsAndMicroseconds(std::min(settings.connectTimeout, secondsLeft));
    const auto [readSeconds, readMicros] = secondsAndMicroseconds(settings.readTimeout);
    client.set_connection_timeout(connectSeconds, connectMicros);
    client.set_read_timeout(readSeconds, readMicros);
    client.set_write_timeout(readSeconds, readMicros);
    // A new client per call and no keep-alive, so no connection is shared between calls or
    // threads.
    client.set_keep_alive(false);
    if (!settings.bearerToken.empty()) client.set_bearer_token_auth(settings.bearerToken);
    if (!settings.proxyHost.empty()) {
      client.set_proxy(settings.proxyHost, settings.proxyPort);
      if (!settings.proxyUser.empty()) client.set_proxy_basic_auth(settings.proxyUser, settings.proxyPassword);
    }
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    if (!settings.caCertificateFile.empty()) client.set_ca_cert_path(settings.caCertificateFile);
#endif
    {
      // A call starting during shutdown is never sent; otherwise it is registered before sending
      // so the watcher can cut it off.
      std::lock_guard lock(mutex);
      if (stopping) return std::nullopt;
      inFlight.insert(call);
    }
    // Lets the watcher recompute its next wake-up with this call's deadline.
    watcherWake.notify_one();

    httplib::Headers headers{{"Accept", std::string(jsonContentType) + ", " + std::string(pngContentType)},
                             {"Content-Type", std::string(jsonContentType)}};
    if (!job.idempotencyKey.empty()) headers.emplace(std::string(idempotencyKeyHeader), job.idempotencyKey);
    for (const auto& [name, value] : settings.extraHeaders) headers.emplace(name, value);

    std::string body;
    bool tooLarge = false;
    // The request is rebuilt and the body cleared on each attempt, so a retry never appends to the
    // first attempt's partial answer.
    auto post = [&] {
      body.clear();
      httplib::Request request;
      request.method = "POST";
      request.path = job.path;
      request.headers = headers;
      request.body = job.body;
      // A declared length over the cap fails before any of the body is read.
      request.response_handler = [&](const httplib::Response& response) {
        const auto length = response.get_header_value("Content-Length");
        // Only an all-digit length is judged here; more than 19 digits counts as too large without
        // calling stoull, which would throw beyond 64 bits. Example: "5000000" with the default
        // cap 4194304 sets tooLarge. Other values are left to the running count below.
        tooLarge = !length.empty() && length.find_first_not_of("0123456789") == std::string::npos &&
                   (length.size() > 19 || std::stoull(length) > settings.maxAnswerBytes);
        return !tooLarge;
      };
      request.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        // A running total over the chunks; returning false makes httplib stop reading.
        tooLarge = body.size() + size > settings.maxAnswerBytes;
        if (!tooLarge) body.append(data, size);
        return !tooLarge;
      };
      return client.send(request);
    };
    httplib::Result result = post();
    // Nothing reached the server when the connection could not be made.
    if (!result && result.error() == httplib::Error::Connection && job.mayRetry && Clock::now() < job.deadline) {
      result = post();
    }
    {
      std::lock_guard lock(mutex);
      // Erased before the stopping check, so the watcher can finish during shutdown.
      inFlight.erase(call);
      if (stopping) return std::nullopt;
    }
    // Checked before the result, because an aborted read also leaves the result as an error.
    if (tooLarge) return failedCall("The answer is longer than " + std::to_string(settings.maxAnswerBytes) + " bytes");
    if (!result) {
      // Past its deadline the failure is taken as the watcher's stop, and reported as the
      // deadline.
      if (Clock::now() >= job.deadline) return failedCall("The call did not end within its deadline");
      return failedCall("The request failed: " + httplib::to_string(result.error()));
    }
    HttpResponseInfo response{result->status, {}};
    for (const auto& [name, value] : result->headers) response.headers.emplace_back(name, value);
    return replyFromHttp(std::move(response), Body(body.begin(), body.end()));
  }
};

std::unique_ptr<HttpNetlane> HttpNetlane::make(Settings settings, std::string* error) {
  static const std::regex url(R"(^(https?)://([^/:?#\[\]\s]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?(/[^?#\s]*)?$)");
  std::smatch parts;
  if (!std::regex_match(settings.baseUrl, parts, url)) {
    if (error) *error = "not an http or https URL: \"" + settings.baseUrl + "\"";
    return nullptr;
  }
  const bool https = parts[1] == "https";
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
  if (https) {
    if (error) *error = "this build has no HTTPS support";
    return nullptr;
  }
#endif
  if (auto problem = settingsProblem(settings, https); !problem.empty()) {
    if (error) *error = std::move(problem);
    return nullptr;
  }
  auto transport = std::make_unique<Transport>();
  transport->origin = parts[1].str() + "://" + parts[2].str() + parts[3].str();
  transport->pathPrefix = parts[4].str();
  while (!transport->pathPrefix.empty() && transport->pathPrefix.back() == '/') transport->pathPrefix.pop_back();
  // A trial client loads the certificate and key now, so a bad pair fails make() rather than every
  // later call.
  if (!settings.clientCertificateFile.empty() &&
      !httplib::Client(transport->origin, settings.clientCertificateFile, settings.clientKeyFile).is_valid()) {
    if (error) *error = "the client certificate or its key does not load: \"" + settings.clientCertificateFile + "\"";
    return nullptr;
  }
  // At least one worker, or queued jobs would never be taken.
  if (settings.workerThreads == 0) settings.workerThreads = 1;
  transport->settings = std::move(settings);
  // The threads capture a reference to the heap Transport; moving the unique_ptr into the netlane
  // keeps that address, and the destructor joins the threads before freeing it.
  Transport& shared = *transport;
  for (std::size_t i = 0; i < shared.settings.workerThreads; ++i) shared.workers.emplace_back([&shared] { shared.work(); });
  shared.watcher = std::thread([&shared] { shared.watch(); });
  return std::unique_ptr<HttpNetlane>(new HttpNetlane(std::move(transport)));
}

HttpNetlane::HttpNetlane(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

HttpNetlane::~HttpNetlane() {
  {
    std::lock_guard lock(transport_->mutex);
    transport_->stopping = true;
    // Queued jobs are dropped here, so their handlers are never called.
    transport_->queue.clear();
  }
  transport_->wake.notify_all();
  transport_->watcherWake.notify_all();  // stops every call in flight
  transport_->settled.notify_all();
  // Workers are joined first; each in-flight perform() erases its call and returns nothing, after
  // which the watcher sees no calls and returns.
  for (auto& worker : transport_->workers) worker.join();
  transport_->watcher.join();
}

bool HttpNetlane::waitForCalls(std::chrono::steady_clock::duration limit) { return transport_->waitUntilIdle(limit); }

const HttpNetlane::Settings& HttpNetlane::settings() const { return transport_->settings; }

// The job is built on the calling thread: payment-changing kinds get a fresh key and no retry, and
// the deadline starts counting now.
void HttpNetlane::send(bool /*isShowLoader*/, const AuthCustome& type, ReplyHandler reply) {
  Job job{transport_->pathPrefix + wirePath(type.kind),
          platform::writeJson(wireBody(type)),
          changesPayments(type.kind) ? freshIdempotencyKey() : std::string(),
          !changesPayments(type.kind),
          Clock::now() + durationOf(transport_->settings.callDeadline),
          std::move(reply)};
  {
    std::lock_guard lock(transport_->mutex);
    // After shutdown has begun the request is dropped silently, and its reply never comes.
    if (transport_->stopping) return;
    transport_->queue.push_back(std::move(job));
  }
  transport_->wake.notify_one();
}

}  // namespace kassio::host
