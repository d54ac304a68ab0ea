#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kassio/entry/InfoStep.h"
#include "kassio/entry/PaymentModeType.h"
#include "kassio/paylater/PaymentModesInfoCollectionViewCell.h"
#include "kassio/platform/ui/AttributedString.h"
#include "kassio/platform/ui/ListAdapter.h"
#include "kassio/platform/ui/PageControl.h"

namespace kassio {

// The steps of a payment mode's help, one card per page, with the page control following the
// step the list comes to rest on.
class PaymentModesInfoCollectionViewManager final
    : public platform::ListAdapter<InfoStep, PaymentModesInfoCollectionViewCell> {
 public:
  static constexpr double minimumInteritemSpacing = 10;
  static constexpr double minimumLineSpacing = 10;
  // Set in bold wherever a step names it (its first occurrence).
  static constexpr const char* boldPhrase = "Bharat QR payments";

  std::weak_ptr<platform::ListView> collectionView;
  std::weak_ptr<platform::PageControl> pageControl;
  std::optional<PaymentModeType> paymentmodeType;

  // Shows the mode's steps, a page each; no mode shows none.
  void setUp(const std::shared_ptr<platform::ListView>& list, const std::shared_ptr<platform::PageControl>& pages,
             std::optional<PaymentModeType> paymentModeType);

  // A step's card: the list's width less 10, and its text's height at that width plus room for
  // the picture.
  static platform::Size sizeForItem(const platform::ListView& list, const InfoStep& step);
  // The step's text, with the first occurrence of the (localised) bold phrase in bold.
  static platform::AttributedString stepText(const std::string& text);

  // Entry points of the card layout's buttons, which these cards do not use.
  void dropDownButtonTapped(platform::View* sender) { (void)sender; }
  void gotoDetailsButtonTapped(platform::View* sender) { (void)sender; }

  void didEndDecelerating(platform::ListView& list) override;

 protected:
  void fill(PaymentModesInfoCollectionViewCell& cell, const InfoStep& step, platform::IndexPath) override;
};

}  // namespace kassio
