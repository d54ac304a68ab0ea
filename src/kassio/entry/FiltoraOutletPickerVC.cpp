/*
 * Shows a flat list of outlets taken from the outlet tree and reports the one the merchant
 * applies. make flattens the tree and keeps the marked outlet as UUID text. loadView builds a
 * fixed layout, viewDidLoad adds one row per outlet tagged with its index, and update redraws
 * captions and marks from selectedUUID. A tap on a row changes selectedUUID and redraws. Apply and
 * close both go out through leave, and only Apply passes an outlet on.
 */
#include "kassio/entry/FiltoraOutletPickerVC.h"

#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

std::shared_ptr<FiltoraOutletPickerVC> FiltoraOutletPickerVC::make(const MainFilterData& tree, Uuid selected,
                                                                   std::function<void(Uuid)> didDismiss) {
  auto picker = std::make_shared<Self>();
  // Flattened in company, brand, city, outlet order; the row tags set in viewDidLoad are indexes
  // into this vector.
  for (const auto& company : tree.cids)
    for (const auto& brand : company.brandList)
      for (const auto& city : brand.cities)
        for (const auto& outlet : city.outlates)
          picker->outlets.push_back({outlet.outlatesName, outlet.uuid});
  // Kept as text, which is the form stateFields persists.
  picker->selectedUUID = selected.uuidString();
  picker->didDismiss_ = std::move(didDismiss);
  return picker;
}

// The title with the close button, one row an outlet, and Apply at the foot.
void FiltoraOutletPickerVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = Color::white()}}));
  auto& header = add(headerRow, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                           .box = {.origin = {16, 8}, .size = {358, 44}}}));
  onTap(add(closeButton, header,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(closeTapped));
  closeButton->tintColor = palette::text;
  add(titleLabel, header, makeLabel({.font = Font{"Inter-SemiBold", 18}, .color = palette::text}));
  add(outletList, makeStack({.spacing = 10, .box = {.origin = {16, 68}, .size = {358, 0}}}));
  onTap(add(applyButton, makeButton({.font = Font{"Lato-Bold", 16},
                                     .box = {.origin = {16, 772}, .size = {358, 48}, .background = palette::brand,
                                             .cornerRadius = 8}})),
        KASSIO_ACTION(applyTapped));
}

void FiltoraOutletPickerVC::viewDidLoad() {
  for (std::size_t i = 0; i < outlets.size(); ++i) {
    auto row = makeButton({.font = Font{"Lato-Regular", 15}, .titleColor = palette::text,
                           .box = {.size = {0, 56}, .cornerRadius = 8, .border = palette::line, .borderWidth = 1}});
    // The tag is the outlet's index, which outletTapped uses to find it; rows_ is filled in the
    // same order, so it stays parallel to outlets.
    row->tag = static_cast<int>(i);
    onTap(*row, KASSIO_ACTION(outletTapped));
    outletList->addSubview(row);
    rows_.push_back(row);
  }
}

void FiltoraOutletPickerVC::update() {
  titleLabel->setText(localize("Select outlet"));
  applyButton->setTitle(localize("Apply"));
  // One parse of the marked outlet instead of formatting every outlet's UUID.
  const auto markedUUID = Uuid::parse(selectedUUID);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const auto& outlet = outlets[i];
    // If selectedUUID does not parse, markedUUID is empty, the comparison is false for every
    // outlet and no row is marked.
    const bool marked = outlet.uuid == markedUUID;
    rows_[i]->setTitle(outlet.name);
    rows_[i]->image = Image::named(marked ? "imgRadioFilled" : "radioDeselected");
    rows_[i]->borderColor = marked ? palette::brand : palette::line;
  }
}

void FiltoraOutletPickerVC::outletTapped(View* sender) {
  // A missing sender, a negative tag or a tag past the end of outlets is ignored, so no tag can
  // index out of range.
  if (!sender || sender->tag < 0 || static_cast<std::size_t>(sender->tag) >= outlets.size()) return;
  selectedUUID = outlets[static_cast<std::size_t>(sender->tag)].uuid.uuidString();
  update();
}

void FiltoraOutletPickerVC::applyTapped() {
  // If selectedUUID does not parse, the picker still leaves but didDismiss is not called.
  auto chosen = Uuid::parse(selectedUUID);
  // The callback and the choice are captured by value, so the hand-over can run after the picker
  // has gone without reading its members.
  leave([didDismiss = didDismiss_, chosen] {
    if (didDismiss && chosen) didDismiss(*chosen);
  });
}

// Leaves with no callback, so the caller hears of no choice.
void FiltoraOutletPickerVC::closeTapped() { leave({}); }

bool FiltoraOutletPickerVC::choose(const Uuid& uuid) {
  for (const auto& outlet : outlets) {
    // The first outlet with this UUID is taken; update runs before applyTapped so the mark shows
    // while the picker leaves.
    if (outlet.uuid != uuid) continue;
    selectedUUID = uuid.uuidString();
    update();
    applyTapped();
    return true;
  }
  return false;
}

// Shown pushed or presented: it leaves the way it came, then hands over.
void FiltoraOutletPickerVC::leave(std::function<void()> then) {
  // Holds the picker alive while it is popped or dismissed.
  auto keep = shared_from_this();
  // It is popped only when it is the top of its navigation stack; otherwise it is treated as
  // presented and dismissed.
  if (auto* stack = navigationController(); stack && stack->topViewController() == keep) {
    stack->popViewController(true);
    // After a pop the callback runs at once; for a dismissal it is handed to dismiss instead.
    if (then) then();
    return;
  }
  dismiss(true, std::move(then));
}

}  // namespace kassio
