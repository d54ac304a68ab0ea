#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// A terminal row of the TID sheet: the radio mark, the TID, the outlet's address, the names
// shown as tags in the row's own horizontal list, and the "Set as default" button.
class TIDTVC final : public platform::Cell {
  KASSIO_CELL(TIDTVC)
 public:
  static constexpr double height = 98;

  KASSIO_OUTLET(platform::ImageView, imgSelection);
  KASSIO_OUTLET(platform::Label, lblTIDName);
  KASSIO_OUTLET(platform::Label, lblAddress);
  KASSIO_OUTLET(platform::CollectionView, collectionView);
  KASSIO_OUTLET(platform::Button, btnSetDefault);

  // The names the tags show, in order.
  const std::vector<std::string>& arrNames() const;
  void setNames(std::vector<std::string> names);

  TIDTVC();
  ~TIDTVC() override;

 protected:
  void loadView() override;

 private:
  class NamesManager;
  std::shared_ptr<NamesManager> namesManager_;

  KASSIO_OUTLET(platform::StackView, rowStack);
  KASSIO_OUTLET(platform::StackView, textColumn);
  KASSIO_OUTLET(platform::View, rowGap);
};

}  // namespace kassio
