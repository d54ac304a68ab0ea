#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ContactsService.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio::host {

class ContactPickerRows;

// The contact picker: a sheet listing the contacts by given name with their phone numbers, and
// a "Cancel" button. Choosing a contact or cancelling dismisses the sheet and then tells the
// delegate, once; the picker answers nothing after that.
class ContactPickerScreen final : public platform::Screen {
  KASSIO_SCREEN(ContactPickerScreen)
 public:
  ContactPickerScreen(std::vector<platform::Contact> contacts, std::weak_ptr<platform::ContactPickerDelegate> delegate);
  ~ContactPickerScreen() override;

  const std::vector<platform::Contact>& contacts() const { return contacts_; }
  // The person's choice: any contact (the driver answers with one of its own), or a cancel.
  // False when the picker has already answered.
  bool pick(platform::Contact contact);
  bool cancel();

  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::Button, cancelButton);
  KASSIO_OUTLET(platform::TableView, tableView);
  KASSIO_OUTLET(platform::Label, emptyLabel);

  void cancelButtonTapped() { cancel(); }

 protected:
  void loadView() override;
  void update() override;

 private:
  KASSIO_OUTLET(platform::StackView, barStack);

  bool answer(std::function<void(platform::ContactPickerDelegate&)> tell);

  std::vector<platform::Contact> contacts_;
  std::weak_ptr<platform::ContactPickerDelegate> delegate_;
  std::shared_ptr<ContactPickerRows> rows_;
  bool answered_ = false;
};

}  // namespace kassio::host
