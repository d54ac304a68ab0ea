#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/VirtualHost.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/platform/ui/Window.h"
#include "kassio/ui/VedavUzAlertViewControllerViewController.h"

namespace kassio::testing {

// A merchant with two outlets of one company in Pune: Koregaon Park (MID M1: T1, T2) and Baner
// (MID M2: T3, T4, T5). Every terminal takes cash and Bharat QR, except T3 (no QR); T5 offers
// no static QR code. All five are ticked in the outlet filter.
struct TerminalMerchant {
  host::VirtualHost device;

  TerminalMerchant() {
    MainFilterData tree;
    auto outlet = [](std::string name, std::string address, std::string mid, std::vector<std::string> tids) {
      MainOutlates result;
      result.outlatesName = std::move(name);
      result.address = std::move(address);
      MainMID m;
      m.midName = std::move(mid);
      for (auto& tid : tids) m.tids.push_back(MainTID{std::move(tid), true});
      result.mids.push_back(std::move(m));
      return result;
    };
    MainCity city;
    city.cityName = "Pune";
    city.outlates = {outlet("Koregaon", "Lane 7, Koregaon Park", "M1", {"T1", "T2"}),
                     outlet("Baner", "Baner Road", "M2", {"T3", "T4", "T5"})};
    MainBrandList brand;
    brand.brandName = "Acme";
    brand.cities = {city};
    MainCID cid;
    cid.cidName = "Acme";
    cid.brandList = {brand};
    tree.cids = {cid};
    KassioManager::setFilterData(tree);

    GetUserTerminalListResponse list{"Success", "ok", "S101", {}};
    for (const char* tid : {"T1", "T2", "T3", "T4", "T5"}) {
      TerminalInfo info;
      info.dba = std::string("Acme ") + tid;
      info.tidStatus = info.roleStatus = "Active";
      info.payments = PaymentsModesData{};
      info.payments->cash = CashData{"Active"};
      if (std::string(tid) != "T3") {
        info.payments->qr = QrData{};
        info.payments->qr->status = "Active";
      }
      if (std::string(tid) == "T5") info.payments->qr->staticQRStatus = 0;
      list.terminals.push_back({{tid, info}});
    }
    KassioManager::setTerminalList(list);
    tickTerminals({"T1", "T2", "T3", "T4", "T5"});
  }

  // The merchant's ticked terminals, as the outlet filter leaves them.
  void tickTerminals(const std::vector<std::string>& tids) {
    auto& ticked = KassioState::shared().selectedTerminals;
    ticked.clear();
    for (const auto& tid : tids) {
      const bool koregaon = tid == "T1" || tid == "T2";
      ticked.push_back({MainTID{tid, true}, koregaon ? "Lane 7, Koregaon Park" : "Baner Road",
                        MainMID{koregaon ? "M1" : "M2", true, {}}});
    }
  }

  // Shows `screen` as the root of a navigation stack in the window, as a host does.
  std::shared_ptr<platform::NavigationController> show(std::shared_ptr<platform::Screen> screen) {
    auto stack = std::make_shared<platform::NavigationController>(std::move(screen));
    device.window()->setRootScreen(stack);
    settle();
    return stack;
  }

  void settle() { device.loop()->runDue(); }

  std::shared_ptr<VedavUzAlertViewControllerViewController> dialog() const {
    return std::dynamic_pointer_cast<VedavUzAlertViewControllerViewController>(device.window()->topMostScreen());
  }
};

}  // namespace kassio::testing
