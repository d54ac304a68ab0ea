#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "sim/WebSimulator.h"

namespace httplib {
class Server;
}

namespace kassio::sim {

// The browser simulator's HTTP side, on 127.0.0.1 only: the page, the event stream that
// follows every change of the screen and the side panel, and the endpoints the page's clicks
// and choices go to. A request that changes something must carry the run's token in the
// "X-Kassio-Token" header and a JSON body ("application/json"), so another page open in the
// same browser can neither drive the simulator nor read it; reads take the token as the query
// parameter `token`. Requests whose Host is not this address are refused (DNS rebinding).
class WebServer {
 public:
  struct Settings {
    int port = 0;                 // 0: a free port
    std::filesystem::path page;   // the page's HTML, whose "{{TOKEN}}" becomes the run's token
  };

  WebServer(WebSimulator& simulator, Settings settings);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Takes the port; false with the reason when it cannot.
  bool bind(std::string& error);
  // "http://127.0.0.1:PORT/".
  std::string address() const;
  const std::string& token() const { return token_; }
  // Serves until stop(), on the calling thread.
  void listen();
  void stop();
  int openStreams() const { return openStreams_; }

 private:
  void routes();
  bool trusted(const std::string& host) const;

  WebSimulator& simulator_;
  Settings settings_;
  std::unique_ptr<httplib::Server> server_;
  std::string token_;
  int port_ = 0;
  std::atomic<int> openStreams_{0};
};

}  // namespace kassio::sim
