/*
 * Serves the browser simulator with cpp-httplib on the loopback address. A pre-routing handler
 * checks every request's Host and token before any route runs. The page route hands out the token
 * by substituting it into the HTML. POST routes pass JSON bodies to the WebSimulator and block
 * until it answers, and /events streams snapshots as server-sent events. bind() must succeed
 * before address() is meaningful, and listen() blocks until stop().
 */
#include "sim/WebServer.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace kassio::sim {

namespace {

using Json = WebSimulator::Json;

constexpr const char* kTokenHeader = "X-Kassio-Token";
constexpr const char* kLoopback = "127.0.0.1";
// A quiet stream sends a comment this often, which is also how soon a closed tab is noticed.
constexpr auto kKeepAlive = std::chrono::seconds(5);
constexpr std::size_t kMaxBody = 64 * 1024;

// Four 32-bit random values are printed in hex with no padding, so the token's length can vary
// from run to run.
std::string randomToken() {
  std::random_device device;
  std::ostringstream out;
  out << std::hex;
  for (int i = 0; i < 4; ++i) out << std::uniform_int_distribution<std::uint32_t>()(device);
  return out.str();
}

// Compares in time that does not depend on where the texts differ.
bool sameToken(const std::string& given, const std::string& token) {
  // A length mismatch returns at once; otherwise every byte difference is ORed together so the
  // loop always covers the whole token.
  if (given.size() != token.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < token.size(); ++i)
    difference |= static_cast<unsigned char>(given[i] ^ token[i]);
  return difference == 0;
}

void answer(httplib::Response& response, int status, const Json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& response, int status, const std::string& error) {
  answer(response, status, Json{{"ok", false}, {"error", error}});
}

// An unreadable or missing file gives an empty text, which both callers treat as failure.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

WebServer::WebServer(WebSimulator& simulator, Settings settings)
    : simulator_(simulator),
      settings_(std::move(settings)),
      server_(std::make_unique<httplib::Server>()),
      token_(randomToken()) {
  // Every open page holds a thread for its event stream; the rest serve its requests.
  server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
  // Bodies larger than 64 KiB are rejected by httplib before any handler sees them.
  server_->set_payload_max_length(kMaxBody);
  routes();
}

WebServer::~WebServer() { stop(); }

bool WebServer::bind(std::string& error) {
  // Port 0 lets httplib pick any free loopback port, returning it or -1. An explicit port is bound
  // as given, with -1 marking failure, so the check port_ <= 0 covers both paths.
  port_ = settings_.port == 0 ? server_->bind_to_any_port(kLoopback) : settings_.port;
  if (settings_.port != 0 && !server_->bind_to_port(kLoopback, settings_.port)) port_ = -1;
  if (port_ <= 0) {
    error = "cannot listen on " + std::string(kLoopback) + ":" + std::to_string(settings_.port);
    return false;
  }
  return true;
}

std::string WebServer::address() const { return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + "/"; }

void WebServer::listen() { server_->listen_after_bind(); }

void WebServer::stop() {
  if (server_->is_running()) server_->stop();
}

bool WebServer::trusted(const std::string& host) const {
  const std::string port = ":" + std::to_string(port_);
  return host == kLoopback + port || host == "localhost" + port;
}

void WebServer::routes() {
  // Every request: from this address only; reads need the token as a query parameter, changes
  // the token as a header and a JSON body.
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (!trusted(request.get_header_value("Host"))) {
      refuse(response, 403, "this simulator answers only at " + address());
      return httplib::Server::HandlerResponse::Handled;
    }
    // The page needs no token because it is what hands the token out; it has still passed the Host
    // check above.
    if (request.path == "/") return httplib::Server::HandlerResponse::Unhandled;
    if (request.method == "POST") {
      if (!sameToken(request.get_header_value(kTokenHeader), token_)) {
        refuse(response, 403, "the run's token is missing or wrong");
        return httplib::Server::HandlerResponse::Handled;
      }
      // This is a prefix match, so "application/json; charset=utf-8" passes.
      if (request.get_header_value("Content-Type").rfind("application/json", 0) != 0) {
        refuse(response, 415, "the body must be application/json");
        return httplib::Server::HandlerResponse::Handled;
      }
    } else if (!sameToken(request.get_param_value("token"), token_)) {
      refuse(response, 403, "the run's token is missing or wrong");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server_->Get("/", [this](const httplib::Request&, httplib::Response& response) {
    std::string page = fileText(settings_.page);
    if (page.empty()) return refuse(response, 500, "the page " + settings_.page.string() + " cannot be read");
    // Each search restarts where the last placeholder stood, and 9 is the length of "{{TOKEN}}".
    // The inserted hex token cannot contain the placeholder, so the loop ends.
    for (auto at = page.find("{{TOKEN}}"); at != std::string::npos; at = page.find("{{TOKEN}}", at))
      page.replace(at, 9, token_);
    // The page carries the token, so it is kept out of caches, frames and referrers.
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Frame-Options", "DENY");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_content(page, "text/html; charset=utf-8");
  });

  server_->Get("/api/choices", [this](const httplib::Request&, httplib::Response& response) {
    answer(response, 200, simulator_.choices());
  });
  server_->Get("/api/status", [this](const httplib::Request&, httplib::Response& response) {
    answer(response, 200, Json{{"streams", openStreams_.load()}});
  });

  // Turns a WebSimulator member into a POST handler. The body is parsed without exceptions and
  // must be a JSON object (else 400). An empty optional means the simulator is stopping (503). The
  // result's "ok" field picks 200 or 422.
  const auto command = [this](std::optional<Json> (WebSimulator::*run)(const Json&)) {
    return [this, run](const httplib::Request& request, httplib::Response& response) {
      const auto body = Json::parse(request.body, nullptr, false);
      if (body.is_discarded() || !body.is_object()) return refuse(response, 400, "the body is not a JSON object");
      const auto result = (simulator_.*run)(body);
      if (!result) return refuse(response, 503, "the simulator is stopping");
      answer(response, result->value("ok", false) ? 200 : 422, *result);
    };
  };
  server_->Post("/api/start", command(&WebSimulator::start));
  server_->Post("/api/action", command(&WebSimulator::act));
  server_->Post("/api/bank", command(&WebSimulator::answer));

  // The regex allows only the two list names and at most six digits, so stoul cannot overflow.
  server_->Get(R"(/api/files/(photos|shared)/(\d{1,6}))", [this](const httplib::Request& request,
                                                                 httplib::Response& response) {
    // matches[1] is the list name and matches[2] is the index into the list the panel showed.
    const auto path = simulator_.file(request.matches[1], std::stoul(request.matches[2]));
    if (!path) return refuse(response, 404, "no such image");
    const std::string bytes = fileText(*path);
    if (bytes.empty()) return refuse(response, 404, "the image is gone");
    // The file goes out as an attachment under its own name and is labelled PNG whatever its
    // content.
    response.set_header("Content-Disposition", "attachment; filename=\"" + path->filename().string() + "\"");
    response.set_content(bytes, "image/png");
  });

  // The page follows the screen and the side panel: each change is a "screen" and a "panel"
  // event (JSON); a quiet stream sends a comment now and then. A stream whose page has gone
  // fails its next write and ends.
  server_->Get("/events", [this](const httplib::Request&, httplib::Response& response) {
    response.set_header("Cache-Control", "no-store");
    // The count rises here, and the release callback below lowers it whenever the stream ends.
    ++openStreams_;
    // Holds the last version sent, shared across the provider's calls. It starts at 0, so any
    // snapshot already published is sent at once.
    auto seen = std::make_shared<std::uint64_t>(0);
    response.set_chunked_content_provider(
        "text/event-stream",
        [this, seen](std::size_t, httplib::DataSink& sink) {
          // Blocks for up to kKeepAlive, returning early on a newer version or on stop.
          const auto snapshot = simulator_.waitForChange(*seen, kKeepAlive);
          // Returning false ends the stream, so a stopping simulator releases each stream's pool
          // thread within one wake.
          if (simulator_.stopped()) return false;
          std::string events;
          // Both events go out in one write, so the page receives a screen and a panel from the
          // same snapshot.
          if (snapshot.version > *seen) {
            *seen = snapshot.version;
            events = "event: screen\ndata: " + snapshot.screen + "\n\nevent: panel\ndata: " + snapshot.panel + "\n\n";
          } else {
            // A comment line, which EventSource ignores; writing it makes a closed tab show up as
            // a failed write.
            events = ": still here\n\n";
          }
          // A failed write returns false, which ends the stream and runs the release callback.
          return sink.is_writable() && sink.write(events.data(), events.size());
        },
        [this](bool) { --openStreams_; });
  });
}

}  // namespace kassio::sim
