#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kassio/entry/PaymentModeType.h"
#include "kassio/entry/SelectedTerminal.h"
#include "kassio/entry/TerminalEntry.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/terminals/SelectTIDsTableViewManager.h"
#include "kassio/terminals/TIDDelegate.h"

namespace kassio {

// The "Choose a TID" sheet: the terminals the merchant ticked in the outlet filter that may take
// the payment mode at hand, the chosen one marked. The merchant picks one, may make a terminal
// the default of its outlet for the mode, and proceeds; the choice goes back through the
// completion and the delegate once the sheet has gone. Closing reports nothing.
class SelectTIDsVC final : public platform::Screen {
  KASSIO_SCREEN(SelectTIDsVC)
 public:
  struct Inputs {
    std::optional<PaymentModeType> mode{};  // none: no terminal qualifies
    std::optional<bool> isFromStaticQR{};   // true: only terminals that offer a static QR code
    std::string tid{};                      // preset choice; a stored default replaces it
    std::vector<TerminalEntry> arrAllTID{};  // kept for the payment screen; not read here
    std::function<void(const std::string&)> completion{};
    std::weak_ptr<TIDDelegate> tidDelegate{};

    static constexpr auto jsonFields = std::make_tuple(platform::jsonField("mode", &Inputs::mode),
                                                       platform::jsonField("isFromStaticQR", &Inputs::isFromStaticQR),
                                                       platform::jsonField("arrAllTID", &Inputs::arrAllTID));
  };
  static std::shared_ptr<Self> make(Inputs inputs);
  // instantiate(isFromStaticQR:)
  static std::shared_ptr<Self> instantiate(bool isFromStaticQR) { return make({.isFromStaticQR = isFromStaticQR}); }

  // The table grows with its rows of TIDTVC::height up to this many points, then scrolls.
  static constexpr double maximumTableHeight = 440;

  Inputs inputs;
  std::string tid;  // the chosen TID
  std::vector<SelectedTerminal> arrTidList;
  double tableViewHeight = 0;
  static constexpr auto stateFields = std::make_tuple(platform::jsonField("tid", &Self::tid),
                                                      platform::jsonField("arrTidList", &Self::arrTidList),
                                                      platform::jsonField("tableViewHeight", &Self::tableViewHeight));

  KASSIO_OUTLET(platform::StackView, sheetView);
  KASSIO_OUTLET(platform::Label, lblChooseTID);
  KASSIO_OUTLET(platform::Button, btnClose);
  KASSIO_OUTLET(platform::TableView, tableView);
  KASSIO_OUTLET(platform::Button, btnProceed);

  void onProceedClicked();
  void onCloseClicked();
  // A row's default button; its tag is the row.
  void buttonTapAction(platform::View* sender);
  // tableView:didSelectRowAtIndexPath:
  void didSelectRow(std::size_t row);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  void loadTerminals();
  void chooseTID(const std::string& number);

  std::shared_ptr<SelectTIDsTableViewManager> tableViewManager_ = std::make_shared<SelectTIDsTableViewManager>();

  KASSIO_OUTLET(platform::StackView, headerRow);
  KASSIO_OUTLET(platform::View, bottomMargin);
};

}  // namespace kassio
