/*
 * Shows contacts in a sheet through a ListAdapter subclass: a selected row goes to pick, and the
 * cancel button goes to cancel. Both go through answer, which marks the picker answered once and
 * dismisses the sheet; only after the dismissal does it tell the delegate, if the delegate still
 * exists. loadView builds the views and wires the pick callback. update sets the texts and shows
 * either the list or the empty label.
 */
#include "host/ContactPickerScreen.h"

#include "host/ContactPickerCell.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/ListAdapter.h"

namespace kassio::host {

using namespace platform;

namespace {

// Puts a newline between items and none after the last. For example, {"1","2"} gives "1\n2", and
// an empty list gives "".
std::string joinedLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

}  // namespace

// The contacts as rows; a selected row is the person's choice.
class ContactPickerRows final : public ListAdapter<Contact, ContactPickerCell> {
 public:
  std::function<void(const Contact&)> onPick;

 protected:
  void fill(ContactPickerCell& cell, const Contact& contact, IndexPath) override {
    cell.nameLabel->setText(contact.givenName);
    cell.phonesLabel->setText(joinedLines(contact.phoneNumbers));
  }
  // onPick stays empty until loadView sets it, so a selection before then does nothing.
  void didSelect(const Contact& contact, IndexPath) override {
    if (onPick) onPick(contact);
  }
};

ContactPickerScreen::ContactPickerScreen(std::vector<Contact> contacts, std::weak_ptr<ContactPickerDelegate> delegate)
    : contacts_(std::move(contacts)), delegate_(std::move(delegate)), rows_(std::make_shared<ContactPickerRows>()) {}

ContactPickerScreen::~ContactPickerScreen() = default;

void ContactPickerScreen::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = Color::white()}}));
  auto& bar = add(barStack, makeStack({.axis = LayoutAxis::horizontal, .box = {.origin = {16, 12}, .size = {358, 44}}}));
  add(titleLabel, bar, makeLabel({.font = Font{"Inter-SemiBold", 18}}));
  onTap(add(cancelButton, bar, makeButton({.font = Font{"Inter-Regular", 16}, .titleColor = Color{0x00, 0x7A, 0xFF, 1},
                                           .box = {.size = {96, 44}}})),
        KASSIO_ACTION(cancelButtonTapped));
  add(emptyLabel, makeLabel({.font = Font{"Inter-Regular", 15}, .color = Color{0x8E, 0x8E, 0x93, 1},
                             .alignment = TextAlignment::center, .box = {.origin = {16, 120}, .size = {358, 0}}}));
  auto& list = add(tableView);
  applyBox(list, {.origin = {16, 68}, .size = {358, 0}});
  rows_->attach(list);
  // The lambda captures the screen by raw pointer; rows_ is owned by this screen.
  rows_->onPick = [this](const Contact& contact) { pick(contact); };
}

void ContactPickerScreen::update() {
  titleLabel->setText(localize("Contacts"));
  cancelButton->setTitle(localize("Cancel"));
  emptyLabel->setText(localize("No Contacts"));
  // Exactly one of the empty label and the list is shown, chosen by whether contacts_ is empty.
  emptyLabel->hidden = !contacts_.empty();
  tableView->hidden = contacts_.empty();
  rows_->setRows(contacts_, *tableView);
}

bool ContactPickerScreen::pick(Contact contact) {
  // The contact is moved into the closure so it is still held when the delegate is called after
  // dismissal.
  return answer([contact = std::move(contact)](ContactPickerDelegate& delegate) {
    delegate.contactPickerDidSelectContact(contact);
  });
}

bool ContactPickerScreen::cancel() {
  return answer([](ContactPickerDelegate& delegate) { delegate.contactPickerDidCancel(); });
}

bool ContactPickerScreen::answer(std::function<void(ContactPickerDelegate&)> tell) {
  // answered_ is set before dismissing, so a second pick or cancel, even during the dismissal,
  // returns false and tells nothing.
  if (answered_) return false;
  answered_ = true;
  // The closure copies the weak delegate, so it does not read the screen when it runs after
  // dismissal. A delegate released by then is not told.
  dismiss(true, [delegate = delegate_, tell = std::move(tell)] {
    if (auto listener = delegate.lock()) tell(*listener);
  });
  return true;
}

}  // namespace kassio::host
