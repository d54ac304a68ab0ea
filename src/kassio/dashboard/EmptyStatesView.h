#pragma once

#include <optional>
#include <string>

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// The placeholder a list shows while it has no rows: an image over a title and a subtitle.
class EmptyStatesView final : public platform::Cell {
  KASSIO_CELL(EmptyStatesView)
 public:
  // Built and loaded, ready to be placed.
  static std::shared_ptr<EmptyStatesView> make();

  KASSIO_OUTLET(platform::ImageView, empatyStateImageView);
  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::Label, subTitleLabel);

  const std::string& titleText() const { return titleText_; }
  void setTitleText(std::string value);
  const std::string& subTitleText() const { return subTitleText_; }
  void setSubTitleText(std::string value);
  // Shown in the regular face with its call to action (UTF-16 units 9 to 23) in blue. No text
  // leaves the title as it is.
  const std::optional<std::string>& titleAttributedText() const { return titleAttributedText_; }
  void setTitleAttributedText(std::optional<std::string> value);
  // The name of the image in the module's resources.
  const std::string& emptyStateImageName() const { return emptyStateImageName_; }
  void setEmptyStateImageName(std::string value);

 protected:
  void loadView() override;

 private:
  KASSIO_OUTLET(platform::StackView, contentStack);

  std::string titleText_;
  std::string subTitleText_;
  std::optional<std::string> titleAttributedText_;
  std::string emptyStateImageName_ = "emptyStateImageName";
};

}  // namespace kassio
