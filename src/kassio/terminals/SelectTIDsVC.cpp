#include "kassio/terminals/SelectTIDsVC.h"

#include "kassio/entry/KassioState.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/terminals/DefaultTidLookup.h"
#include "kassio/terminals/DefaultTidStore.h"
#include "kassio/terminals/TIDTVC.h"
#include "kassio/terminals/TerminalsForMode.h"
#include "kassio/ui/AlertPresenter.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

constexpr double kScreenHeight = 844;
// Everything of the sheet but the table: header, proceed button, spacing and the bottom margin.
constexpr double kSheetChrome = 176;

}  // namespace

std::shared_ptr<SelectTIDsVC> SelectTIDsVC::make(Inputs inputs) {
  auto sheet = makeScreen<Self>(std::move(inputs));
  sheet->tid = sheet->inputs.tid;
  sheet->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  return sheet;
}

// A dimmed backdrop with the sheet along the bottom edge: the title and close button, the table
// of terminals and the proceed button.
void SelectTIDsVC::loadView() {
  setView(makeView({.box = {.size = {390, kScreenHeight}, .background = Color{0, 0, 0, 0.4}}}));
  auto& sheet = add(sheetView, makeStack({.spacing = 16,
                                          .box = {.size = {390, 0}, .background = Color::white(),
                                                  .cornerRadius = 20}}));
  sheet.maskedCorners = minXMinYCorner | maxXMinYCorner;
  auto& header = add(headerRow, sheet, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12}));
  add(lblChooseTID, header, makeLabel({.font = Font{"Inter-SemiBold", 18}, .color = palette::text}));
  onTap(add(btnClose, header,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(onCloseClicked));
  btnClose->tintColor = palette::text;

  tableViewManager_->attach(add(tableView, sheet));
  tableViewManager_->buttonTarget = weak_from_this();
  tableViewManager_->onSelect = [this](std::size_t row) { didSelectRow(row); };
  registerAction(KASSIO_ACTION(buttonTapAction));

  onTap(add(btnProceed, sheet,
            makeButton({.font = Font{"Inter-SemiBold", 16}, .box = {.size = {0, 48}, .cornerRadius = 8}})),
        KASSIO_ACTION(onProceedClicked));
  add(bottomMargin, sheet, makeView({.box = {.size = {0, 24}}}));
}

void SelectTIDsVC::viewDidLoad() { loadTerminals(); }

void SelectTIDsVC::loadTerminals() {
  const auto& picked = KassioState::shared().selectedTerminals;
  // A default stored for the terminal's outlet and the mode wins over the creator's choice.
  auto& defaults = tableViewManager_->defaults = DefaultTidLookup(inputs.mode);
  for (const auto& terminal : picked)
    if (defaults.isDefault(terminal.tid.tidNumber)) tid = terminal.tid.tidNumber;

  // The picked terminals that take the mode, and offer a static QR code when that is asked for.
  const TerminalsForMode listed(KassioState::shared().terminalListResponse(), inputs.mode,
                                inputs.isFromStaticQR.value_or(false));
  arrTidList.clear();
  arrTidList.reserve(picked.size());
  for (const auto& terminal : picked) {
    if (listed.contains(terminal.tid.tidNumber)) arrTidList.push_back(terminal);
  }
  tableViewManager_->setRows(SelectTIDsRow::of(arrTidList), *tableView);
}

void SelectTIDsVC::update() {
  lblChooseTID->setText(localize("Choose a TID"));
  btnProceed->setTitle(localize("Proceed"));
  const auto colors = KassioState::shared().appColors.value_or(AppColors{});
  // Tappable either way: an empty choice is explained by an alert.
  btnProceed->backgroundColor = tid.empty() ? colors.disabledColor : colors.enabledColor;

  tableViewManager_->tid = tid;
  tableView->reloadData();  // the rows, set on load, show the chosen TID and the defaults
  const double rowsHeight = static_cast<double>(arrTidList.size()) * TIDTVC::height;
  tableViewHeight = rowsHeight < 402 ? rowsHeight + 40 : maximumTableHeight;
  tableView->isScrollEnabled = rowsHeight > 400;
  tableView->frame.size.height = tableViewHeight;
  sheetView->frame.origin.y = kScreenHeight - tableViewHeight - kSheetChrome;
}

void SelectTIDsVC::chooseTID(const std::string& number) {
  tid = number;
  if (auto& selected = KassioState::shared().selectedTid) selected->tid = number;
  update();
}

void SelectTIDsVC::didSelectRow(std::size_t row) {
  if (row < arrTidList.size()) chooseTID(arrTidList[row].tid.tidNumber);
}

void SelectTIDsVC::buttonTapAction(View* sender) {
  if (!sender || sender->tag < 0 || static_cast<std::size_t>(sender->tag) >= arrTidList.size()) return;
  const auto number = arrTidList[static_cast<std::size_t>(sender->tag)].tid.tidNumber;
  DefaultTidStore::setDefault(number, inputs.mode);
  tableViewManager_->defaults = DefaultTidLookup(inputs.mode);  // the rows show the new default
  chooseTID(number);
}

void SelectTIDsVC::onProceedClicked() {
  if (tid.empty()) return showAlert(localize("Please select tid"), std::string{}, true);
  dismiss(true, [chosen = tid, mode = inputs.mode, completion = inputs.completion, delegate = inputs.tidDelegate] {
    if (completion) completion(chosen);
    if (auto told = delegate.lock(); told && mode) told->didSelectTIDs({chosen}, *mode);
  });
}

void SelectTIDsVC::onCloseClicked() { dismiss(true); }

}  // namespace kassio
