#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kassio/offers/AddOfferRedemption.h"
#include "kassio/offers/EligibleOffer.h"
#include "kassio/offers/OARPaymentOfferRedeemApiVC.h"
#include "kassio/offers/PaymentCustomOfferDetails.h"
#include "kassio/offers/PaymentOfferBannersCollectionViewManager.h"
#include "kassio/offers/customOfferAPI.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// The offer strip shown while a payment is entered. For the customer's mobile number, the amount
// and the merchant's terminals it lists the offers that apply as small cards; a tap on one shows
// it large above the cards with its discount and the amount payable; "Change Offer" drops it.
// Every pick and un-pick is reported to the owner, and when the payment is sent the picked offer
// is redeemed. The offers are asked for each time the strip is about to appear and after
// reloadData.
class PaymentOfferBannersViewController final : public platform::Screen, public OARPaymentOfferRedeemApiVC {
  KASSIO_SCREEN(PaymentOfferBannersViewController)
 public:
  struct Inputs {
    std::vector<std::string> tidList{};
    std::string mobileNo{};
    std::string txtAmount{};    // as typed, in rupees
    std::string paymentMode{};  // kept for the owner
    // Without it nothing is asked for, and a redemption answers at once with nothing redeemed.
    std::optional<customOfferAPI> api{};

    static constexpr auto jsonFields = std::make_tuple(
        platform::jsonField("tidList", &Inputs::tidList), platform::jsonField("mobileNo", &Inputs::mobileNo),
        platform::jsonField("txtAmount", &Inputs::txtAmount), platform::jsonField("paymentMode", &Inputs::paymentMode));
  };
  static std::shared_ptr<Self> make(Inputs inputs);

  // (payable amount in paise, whether an offer is picked, the offer): after each pick and
  // after each un-pick has finished.
  std::function<void(double, bool, std::optional<EligibleOffer>)> completion;
  // Whether any offer applies, after each offer answer.
  std::function<void(bool)> eligibleCompletion;

  Inputs inputs;
  std::int64_t amount = 0;  // the amount asked about, in paise
  std::string customerID;   // the backend's customer id from the last offer answer
  std::optional<double> payableAmt;
  std::vector<EligibleOffer> arrOffers;
  std::optional<EligibleOffer> selectedOffer;
  static constexpr auto stateFields = std::make_tuple(platform::jsonField("amount", &Self::amount),
                                                      platform::jsonField("customerID", &Self::customerID),
                                                      platform::jsonField("payableAmt", &Self::payableAmt));

  KASSIO_OUTLET(platform::StackView, viewSmallBanners);
  KASSIO_OUTLET(platform::Label, lblSmallBannerTitle);
  KASSIO_OUTLET(platform::CollectionView, cvSmallBanner);
  KASSIO_OUTLET(platform::View, viewBG);
  KASSIO_OUTLET(platform::StackView, viewBigBanner);
  KASSIO_OUTLET(platform::ImageView, imgBigBAnner);
  KASSIO_OUTLET(platform::Label, lblOfferName);
  KASSIO_OUTLET(platform::Label, lblDiscountedAmount);
  KASSIO_OUTLET(platform::Label, lblPayableAmtTxt);
  KASSIO_OUTLET(platform::Label, lblPayableAmount);
  KASSIO_OUTLET(platform::Button, btnChangeOffer);

  void onChangeOfferClicked();

  // OARPaymentOfferRedeemApiVC
  void redeemOfferApiCall(const std::string& custId, const std::string& paymentMode, const std::string& tid,
                          RedeemCompletion completion) override;
  void reloadData(const std::string& mobile, const std::string& txtAmount,
                  const std::vector<std::string>& tidList) override;
  // The terminal reload of the host's reload framework does nothing here but report it is done.
  void reloadData(bool isShowLoader, const std::vector<std::string>& forTIDs, const DateRange& dateRange,
                  std::function<void()> didFinishReloading) override;

  // Un-picking shows the cards again once the big banner has gone, this long after.
  static constexpr double unselectDuration = 3.0;

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void update() override;

 private:
  void fetchOffers();
  void didFetchOffers(std::uint64_t fetch, std::optional<PaymentCustomOfferDetails> answer);
  void selectOffer(std::size_t index);
  void unselectOffer();
  void didUnselect(std::uint64_t selection);
  void showOffers();
  void refresh();

  std::shared_ptr<PaymentOfferBannersCollectionViewManager> collectionViewManager_ =
      std::make_shared<PaymentOfferBannersCollectionViewManager>();
  // Only the answer to the latest request counts; and an un-pick reports only when no offer was
  // picked while its banner was going away.
  std::uint64_t fetches_ = 0;
  std::uint64_t selections_ = 0;

  KASSIO_OUTLET(platform::StackView, contentStack);
  KASSIO_OUTLET(platform::StackView, headerRow);
  KASSIO_OUTLET(platform::StackView, titleColumn);
  KASSIO_OUTLET(platform::StackView, payableRow);
};

}  // namespace kassio
