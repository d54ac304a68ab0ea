/*
 * Runs the form for taking one payment in a chosen mode: loadView builds every control once,
 * update redraws them from the screen's flags, and the end of editing, the contact picker and the
 * service and notification answers change those flags and then call update. The mobile number and
 * amount decide when the offer strip is asked for, refreshed and embedded, and the strip's
 * eligibility report decides whether it shows. Lookups go through the transaction delegate, with
 * the selected terminal's id, and answer on the did… methods. viewDidLoad registers the
 * recognition observer before viewWillAppear posts the question it answers.
 */
#include "kassio/payment/PaymentModesDetailsVC.h"

#include <algorithm>

#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/entry/NotificationName.h"
#include "kassio/payment/AmountEntryFormatter.h"
#include "kassio/payment/ContactNumber.h"
#include "kassio/payment/ContactsAccess.h"
#include "kassio/payment/PaymentEntryRules.h"
#include "kassio/payment/PreviewPopupVC.h"
#include "kassio/paylater/PaylaterIntroductionVC.h"
#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/UserDefaults.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/text/UnicodeText.h"
#include "kassio/platform/ui/AlertController.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/platform/ui/UrlOpener.h"
#include "kassio/ui/AlertPresenter.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

// User-defaults key whose true value records that the pay-later introduction was already
// presented.
constexpr const char* kFirstPayLaterKey = "isFirstPL";
constexpr Color kFieldBorder{0xB4, 0xB8, 0xB1, 1};
constexpr Color kVerified{0x34, 0xC7, 0x59, 1};  // the system green
constexpr Color kInvalid{0xFF, 0x3B, 0x30, 1};   // the system red

// Shows the localized message in an alert with an empty second text.
void warn(const std::string& message) { showAlert(localize(message), std::string{}, true); }

bool holdsWholeOrHalfRupees(const std::string& amountText) {
  return !PaymentEntryRules::cashPaisaRule(amountText).has_value();
}

}  // namespace

// payMode is set here, before any use of paymentOfferBannerVC, because the strip receives it only
// when it is created.
std::shared_ptr<PaymentModesDetailsVC> PaymentModesDetailsVC::make(Inputs inputs) {
  auto screen = makeScreen<Self>(std::move(inputs));
  screen->payMode = offerModeName(screen->inputs.paymentModeType);
  return screen;
}

// A missing mode reads as cash, and pay later, EMI and any other unnamed mode also come out as
// "Cash".
std::string PaymentModesDetailsVC::offerModeName(std::optional<PaymentModeType> mode) {
  switch (mode.value_or(PaymentModeType::cash)) {
    case PaymentModeType::card: return "Card";
    case PaymentModeType::bharatQr: return "BharatQR";
    case PaymentModeType::upiCollect: return "UPI Collect";
    case PaymentModeType::smsPay: return "SMS Pay";
    default: return "Cash";
  }
}

// Only commas are removed; any other character in the text stays.
std::string PaymentModesDetailsVC::amountWithoutGrouping(const std::string& text) {
  std::string plain = text;
  std::erase(plain, ',');
  return plain;
}

// The amount keeps its grouping, so "Shop" and "1,500.00" give "Shop has requested payment of Rs.
// 1,500.00 via Orvello 360. To pay " plus the sample link; the link is part of the second
// localization key.
std::string PaymentModesDetailsVC::previewMessage(const std::string& dbaName, const std::string& amountText) {
  return dbaName + " " + localize("has requested payment of Rs.") + " " + amountText + " " +
         localize(std::string("via Orvello 360. To pay ") + PaymentEntryRules::samplePaymentLink);
}

// Created on first call with the mobile text, amount and mode at that moment; later changes reach
// it only through reloadData in refreshOfferStrip.
const std::shared_ptr<OARPaymentOfferRedeemApiVC>& PaymentModesDetailsVC::paymentOfferBannerVC() {
  if (!paymentOfferBannerVC_) {
    // The strip reports through "payableAmount" and "isEligibleOffer"; the completion has nothing to add.
    paymentOfferBannerVC_ = KassioManager::getPaymentDetailBannerViewController(
        KassioState::shared().selectedTidNumbers(), mobileNoTxt->text, amountWithoutGrouping(amountTxt->text), payMode,
        [](double, std::optional<EligibleOffer>) {});
  }
  return paymentOfferBannerVC_;
}

const std::shared_ptr<CustomerRecogCollectionViewManager>& PaymentModesDetailsVC::custRecogCollectionViewManager() {
  if (!custRecogCollectionViewManager_)
    custRecogCollectionViewManager_ = std::make_shared<CustomerRecogCollectionViewManager>();
  return custRecogCollectionViewManager_;
}

// An empty id when no terminal was passed in; every service call from this form sends this value.
std::string PaymentModesDetailsVC::selectedTerminal() const {
  return inputs.selectedTID ? inputs.selectedTID->tid : std::string();
}

// ---- Layout ----

StackView& PaymentModesDetailsVC::addEntryRow(Outlet<View>& row, Outlet<StackView>& stack, Outlet<Label>& label,
                                              Outlet<TextField>& field, View& parent) {
  // Wraps a 358-wide column holding the caption and a horizontal line with the field in a plain
  // row view, so updateModeLayout can hide the row and the column together.
  auto& box = add(row, parent, makeView());
  auto& column = add(stack, box, makeStack({.spacing = 4, .box = {.size = {358, 0}}}));
  add(label, column, makeLabel({.font = Font{"Lato-Regular", 13}, .color = palette::caption}));
  auto line = makeStack({.axis = LayoutAxis::horizontal, .spacing = 8});
  column.addSubview(line);
  auto& entry = add(field, *line, makeTextField({.font = Font{"Lato-Regular", 16}, .color = palette::text,
                                                 .box = {.size = {0, 40}, .cornerRadius = 8, .border = kFieldBorder,
                                                         .borderWidth = 1}}));
  // Making this screen the delegate routes the field's typing to shouldChangeCharacters and its
  // end of editing to textFieldDidEndEditing; shared_from_this needs the screen to be owned by a
  // shared_ptr, as make returns it.
  entry.delegate = std::static_pointer_cast<Self>(shared_from_this());
  return *line;
}

void PaymentModesDetailsVC::addOption(Outlet<Button>& radio, Outlet<Label>& title, Outlet<Label>& detail, int tag,
                                      View& parent) {
  auto rowView = makeStack({.axis = LayoutAxis::horizontal, .spacing = 10});
  parent.addSubview(rowView);
  auto& button = add(radio, *rowView, makeButton({.box = {.size = {24, 24}}}));
  // The tag is the option's id: didTapRadioButton copies it into selectedOptionID, and the ids 0,
  // 1 and 2 match the radios updateOptions draws.
  button.tag = tag;
  onTap(button, KASSIO_ACTION(didTapRadioButton));
  auto textsView = makeStack({.spacing = 2});
  rowView->addSubview(textsView);
  auto& texts = *textsView;
  add(title, texts, makeLabel({.font = Font{"Lato-Bold", 14}, .color = palette::text}));
  add(detail, texts, makeLabel({.font = Font{"Lato-Regular", 12}, .color = palette::caption, .lines = 0}));
}

// The title bar, then one column: the entry rows, the customer panels, the option panel, the
// offer strip's place and the cross-sale button; the action button stands at the foot.
void PaymentModesDetailsVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = Color::white()}}));
  auto& bar = add(navBarView, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                         .box = {.origin = {16, 8}, .size = {358, 44}}}));
  onTap(add(closeButton, bar,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(closeButtonTapped));
  closeButton->tintColor = palette::text;
  add(titleLabel, bar, makeLabel({.font = Font{"Inter-SemiBold", 18}, .color = palette::text}));

  // The scroll area spans y 60 to 752 (60 + 692), leaving room for the action button placed at 772
  // on the root view.
  auto scroll = std::make_shared<ScrollView>();
  applyBox(*scroll, {.origin = {0, 60}, .size = {390, 692}});
  view()->addSubview(scroll);
  auto formView = makeStack({.spacing = 12, .box = {.origin = {16, 8}, .size = {358, 0}}});
  scroll->addSubview(formView);
  auto& form = *formView;

  auto& mobileLine = addEntryRow(mobileNoView, mobileNumberStackView, mobileNumberLabel, mobileNoTxt, form);
  onTap(add(contactListButton, mobileLine,
            makeButton({.image = Image::named("contactBook").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {24, 24}}})),
        KASSIO_ACTION(contactListButtonTapped));
  contactListButton->tintColor = palette::brand;
  addEntryRow(amountView, amountStackView, amountLabel, amountTxt, form);
  on(*amountTxt, ControlEvent::editingChanged, KASSIO_ACTION(amtValueChanged));
  addEntryRow(nameView, nameStackView, nameLabel, nameTxt, form);
  addEntryRow(addressView, addressStackView, addressLabel, addressTxt, form);
  addEntryRow(descriptionView, descriptionStackView, descriptionLabel, descriptionTxt, form);
  addEntryRow(upiView, upiStackView, upiLabel, upiTxt, form);

  auto& welcome = add(welcomeView, form, makeStack({.axis = LayoutAxis::horizontal, .spacing = 10,
                                                     .box = {.size = {0, 48}, .background = Color{0xE8, 0xF2, 0xFF, 1}}}));
  add(welcomeImageView, welcome, makeImageView({.image = Image::named("welcomeCustomer"), .box = {.size = {32, 32}}}));
  add(welcomeLabel, welcome, makeLabel({.font = Font{"Lato-Bold", 15}, .color = palette::brand}));
  add(custRecogcollectionView, form, std::make_shared<CollectionView>());
  applyBox(*custRecogcollectionView, {.size = {0, CustomerRecogCollectionViewManager::itemSize.height}});

  auto& options = add(optionsStackView, form, makeStack({.spacing = 10}));
  add(selectPaymentTextLabel, options, makeLabel({.font = Font{"Lato-Bold", 15}, .color = palette::text}));
  addOption(smsRadioButton, smsLinkTextLabel, smsLinkDescTextLabel, 0, options);
  const ButtonStyle preview{.font = Font{"Lato-Bold", 13}, .titleColor = palette::brand, .box = {.size = {80, 28}}};
  // Preview tags 0 and 1 tell didTapPreviewButton whether to title the popup as an SMS or a link
  // preview.
  add(smsPreviewButton, options, makeButton(preview)).tag = 0;
  addOption(linkRadioButton, whatsTextLabel, whatsDescTextLabel, 1, options);
  add(linkPreviewButton, options, makeButton(preview)).tag = 1;
  for (auto* button : {&smsPreviewButton, &linkPreviewButton}) onTap(**button, KASSIO_ACTION(didTapPreviewButton));
  addOption(upiRadioButton, upiTextLabel, upiDescTextLabel, 2, options);
  // This field, not upiTxt, takes the UPI ID; its end of editing starts the UPI check, and
  // upiTxt's row is kept hidden by update.
  add(upiTextField, options, makeTextField({.font = Font{"Lato-Regular", 15}, .color = palette::text,
                                            .box = {.size = {0, 40}, .cornerRadius = 8, .border = kFieldBorder,
                                                    .borderWidth = 1}}))
      .delegate = std::static_pointer_cast<Self>(shared_from_this());
  add(upiResponseLabel, options, makeLabel({.font = Font{"Lato-Regular", 12}}));

  // An empty holder in the column; embedOfferStrip adds the strip screen into it.
  add(viewPaymentOffer, form);
  add(crossSaleButton, form, makeButton({.title = "", .font = Font{"Lato-Bold", 14}, .titleColor = palette::brand,
                                         .box = {.size = {0, 36}}}));

  // Added to the root view rather than the scroll column, so it stays at the foot while the form
  // scrolls.
  onTap(add(actionButton, makeButton({.font = Font{"Lato-Bold", 16},
                                      .box = {.origin = {16, 772}, .size = {358, 48}, .background = palette::brand}})),
        KASSIO_ACTION(actionButtonTapped));
  add(activityIndicator, std::make_shared<ActivityIndicator>());
  // The origin 183 centres the 24-wide indicator on the 390-wide screen (183 + 12 = 195).
  applyBox(*activityIndicator, {.origin = {183, 400}, .size = {24, 24}});
}

void PaymentModesDetailsVC::viewDidLoad() {
  // Needs the collection view that loadView created; the manager then feeds the returning-customer
  // panel.
  custRecogCollectionViewManager()->setUp(custRecogcollectionView.lock());
  mobileNoTxt->keyboardType = KeyboardType::numberPad;
  mobileNoTxt->textContentType = "telephoneNumber";
  amountTxt->keyboardType = KeyboardType::decimalPad;
  mobileNoTxt->text = inputs.mobileNo;
  // The amount starts as settleAmount, which defaults to "0.00".
  amountTxt->text = inputs.settleAmount;

  if (inputs.paymentModeType == PaymentModeType::payLater) {
    auto& defaults = *Platform::current().userDefaults;
    // The introduction is presented only while the key is not true, and the key is set right
    // after, so it appears once per device.
    if (!defaults.boolValue(kFirstPayLaterKey)) {
      present(PaylaterIntroductionVC::make(), true);
      defaults.set(kFirstPayLaterKey, true);
    }
  }
  recognitionObserver_ = observe(NotificationName::getCustomerRecognitionBoolResponse,
                                 weakly(this, &Self::getCustomerRecognitionBoolAction));
  // The answer goes to didAuthorise, which decides whether the cross-sale button shows.
  if (inputs.api) inputs.api->getData(selectedTerminal(), false, weakly(this, &Self::didAuthorise));
}

void PaymentModesDetailsVC::viewWillAppear(bool) {
  // Clearing the flag makes the update below stop the activity indicator each time the screen
  // comes back.
  isCollectingCash = false;
  update();
  // Asks the host whether customer recognition is on; the answer comes back through the observer
  // registered in viewDidLoad, which therefore must run first.
  Platform::current().notificationCenter->post(NotificationName::getCustomerRecognitionBool,
                                               std::static_pointer_cast<Screen>(shared_from_this()));
  // Registering again replaces the earlier observers, so a screen that reappears hears each report once.
  payableAmountObserver_ = observe(KassioManager::payableAmountNotification, weakly(this, &Self::offerApplied));
  eligibleOfferObserver_ =
      observe(KassioManager::isEligibleOfferNotification, weakly(this, &Self::isEligibleOfferAvailAction));
}

void PaymentModesDetailsVC::viewDidAppear(bool) {
  mobileNoTxt->becomeFirstResponder();
  mobileNoTxt->resignFirstResponder();
}

// Redraws every control from the screen's flags and fields; it can run any number of times and is
// called after each change of state.
void PaymentModesDetailsVC::update() {
  welcomeLabel->setText(localize("Welcome!"));
  mobileNoTxt->placeholder = localize("e.g. 9898989898");
  mobileNumberLabel->setText(localize("Mobile Number*"));
  amountTxt->placeholder = localize("0.00*");
  amountLabel->setText(localize("Enter Amount*"));
  nameTxt->placeholder = localize("Name*");
  nameLabel->setText(localize("Name*"));
  addressTxt->placeholder = localize("Address*");
  addressLabel->setText(localize("Address*"));
  descriptionTxt->placeholder = localize("Description");
  descriptionLabel->setText(localize("Description"));
  upiTxt->placeholder = localize("Enter UPI*");
  upiLabel->setText(localize("Enter UPI*"));
  selectPaymentTextLabel->setText(localize("Select a payment option"));
  smsLinkTextLabel->setText(localize("Send SMS Link"));
  smsLinkDescTextLabel->setText(localize("Send Payment link to your customers via SMS"));
  whatsTextLabel->setText(localize("Share link via WhatsApp"));
  whatsDescTextLabel->setText(localize("Generate link here and share via WhatsApp, Telegram etc"));
  upiTextLabel->setText(localize("Enter UPI ID"));
  upiDescTextLabel->setText(localize("Enter Customer’s UPI ID to collect payment"));
  upiTextField->placeholder = localize("Enter UPI ID (e.g velpay@vel)");
  smsPreviewButton->setTitle(localize("Preview"));
  linkPreviewButton->setTitle(localize("Preview"));

  upiView->hidden = true;
  upiStackView->hidden = true;
  // The UPI result line appears only once a check has answered: green when verified, red
  // otherwise.
  upiResponseLabel->hidden = !upiVerified.has_value();
  if (upiVerified) {
    upiResponseLabel->setText(localize(*upiVerified ? "UPI ID - Verified" : "UPI ID - Invalid"));
    upiResponseLabel->textColor = *upiVerified ? kVerified : kInvalid;
  }
  for (View* rounded : {static_cast<View*>(&*actionButton), static_cast<View*>(&*welcomeView)}) {
    rounded->cornerRadius = 5;
    rounded->clipsToBounds = true;
  }
  // The welcome panel and the returning-customer list follow didRecogniseCustomer, which never
  // turns both on at once.
  welcomeView->hidden = !showsWelcome;
  custRecogcollectionView->hidden = !showsKnownCustomer;
  updateModeLayout();
  updateOptions();

  const auto& state = KassioState::shared();
  if (state.appFont) {
    for (auto* field : {&mobileNoTxt, &amountTxt, &nameTxt, &addressTxt, &descriptionTxt})
      (**field).font = state.appFont->regular(16);
    actionButton->titleFont = state.appFont->bold(16);
  }
  if (state.appColors) titleLabel->textColor = state.appColors->textColor.primaryColor;

  // When a pay-later due is being settled the amount field accepts no touches, so the passed
  // amount is the one sent.
  amountTxt->userInteractionEnabled = !inputs.isPayLaterCome;
  viewPaymentOffer->hidden = !showsOfferStrip;
  crossSaleButton->hidden = !offersCrossSale;
  crossSaleButton->setTitle(localize("Explore more offers for your business"));
  // While a payment is waiting for its answer the action button ignores touches.
  actionButton->userInteractionEnabled = !isAwaitingAnswer;
  if (isCollectingCash) {
    activityIndicator->startAnimating();
  } else {
    activityIndicator->stopAnimating();
  }
}

// Each listed mode sets the title, the action text and which rows show; the six flags are mobile,
// amount, name, address, description and the contact button.
void PaymentModesDetailsVC::updateModeLayout() {
  struct ModeLook {
    const char* title;
    const char* action;
    bool mobile, amount, name, address, description, contacts;
  };
  std::optional<ModeLook> look;
  // A missing mode falls to EMI, which has no entry, so the title, action text and rows keep what
  // they had.
  switch (inputs.paymentModeType.value_or(PaymentModeType::emi)) {
    case PaymentModeType::card: look = ModeLook{"Card Payment", "Initiate Payment", true, true, false, false, true, false}; break;
    case PaymentModeType::bharatQr: look = ModeLook{"Bharat QR", "GENERATE QR", true, true, false, false, true, false}; break;
    case PaymentModeType::cash: look = ModeLook{"Cash Transaction", "COLLECT CASH", true, true, false, false, true, false}; break;
    case PaymentModeType::smsPay: look = ModeLook{"SMS Pay", "Initiate Payment", true, true, false, false, true, true}; break;
    case PaymentModeType::payLater: look = ModeLook{"Pay Later", "Save Transaction", true, true, true, true, true, false}; break;
    default: break;  // no setup: the layout stays as it is
  }
  if (!look) return;
  titleLabel->setText(localize(look->title));
  actionButton->setTitle(localize(look->action));
  const auto showRow = [](View& row, View& stack, bool shown) { row.hidden = stack.hidden = !shown; };
  showRow(*mobileNoView, *mobileNumberStackView, look->mobile);
  amountView->hidden = !look->amount;
  showRow(*nameView, *nameStackView, look->name);
  showRow(*addressView, *addressStackView, look->address);
  showRow(*descriptionView, *descriptionStackView, look->description);
  contactListButton->hidden = !look->contacts;
  // The option panel is hidden for every mode that has an entry here.
  optionsStackView->hidden = true;
  // A cash customer's number is optional: no asterisk.
  if (inputs.paymentModeType == PaymentModeType::cash) mobileNumberLabel->setText(localize("Mobile Number"));
}

// With selectedOptionID at -1 every radio shows deselected and both preview buttons and the UPI
// field are hidden.
void PaymentModesDetailsVC::updateOptions() {
  const std::pair<Outlet<Button>*, int> radios[] = {{&smsRadioButton, 0}, {&linkRadioButton, 1}, {&upiRadioButton, 2}};
  for (const auto& [radio, id] : radios)
    (**radio).image = Image::named(selectedOptionID == id ? "selectedOptionRadio" : "deSelectedOptionRadio");
  smsPreviewButton->hidden = selectedOptionID != 0;
  linkPreviewButton->hidden = selectedOptionID != 1;
  upiTextField->hidden = selectedOptionID != 2;
}

// ---- Typing and the end of editing ----

bool PaymentModesDetailsVC::shouldChangeCharacters(TextField& field, Utf16Range range, const std::string& replacement) {
  // Only the mobile and amount fields are checked; any other field accepts every edit.
  if (&field != &*mobileNoTxt && &field != &*amountTxt) return true;
  return PaymentEntryRules::acceptsEdit(field.text, range.location, range.length, replacement);
}

// Runs on each change, so the field always holds the formatter's text, with grouping commas that
// amountWithoutGrouping later removes.
void PaymentModesDetailsVC::amtValueChanged() { amountTxt->text = currencyInputFormatting(amountTxt->text); }

void PaymentModesDetailsVC::textFieldDidEndEditing(TextField& field, DidEndEditingReason) {
  // closeButtonTapped sets isBack before leaving, so fields losing focus on the way out start no
  // lookups or warnings.
  if (isBack) return;
  // Editing the number applies the paisa check; a number picked from contacts does not.
  if (&field == &*mobileNoTxt) return mobileNumberEntered(true);
  if (&field == &*amountTxt) return amountEntered();
  if (&field == &*upiTextField && inputs.transactionDelegate)
    inputs.transactionDelegate->upiCheck(upiTextField->text, selectedTerminal(), weakly(this, &Self::didCheckUpi));
}

// A full number looks the customer up; then the offer strip follows the amount entered.
void PaymentModesDetailsVC::mobileNumberEntered(bool checksPaisa) {
  const std::string mobile = mobileNoTxt->text;
  const std::string amountText = amountTxt->text;
  const bool payLater = inputs.paymentModeType == PaymentModeType::payLater;
  const auto& service = inputs.transactionDelegate;
  // Any other length counts as no number: name and address are cleared and the customer panels and
  // offer strip are hidden.
  if (graphemeCount(mobile) != PaymentEntryRules::fieldLimit) {
    if (showsOfferStrip) refreshOfferStrip();
    addressTxt->text.clear();
    nameTxt->text.clear();
    showsWelcome = showsKnownCustomer = false;
    hideOfferStrip();
    return update();
  }
  // The recognition lookup runs only after the host said recognition is on; pay later also looks
  // the customer up to fill name and address.
  if (isCustomerRecognition && service)
    service->loyalty(mobile, selectedTerminal(), weakly(this, &Self::didRecogniseCustomer));
  if (payLater && service)
    service->getCustomer(mobile, selectedTerminal(), weakly(this, &Self::didFindPayLaterCustomer));

  if (amountText.empty()) return applyFinalOfferRule();
  // This check runs in every mode, not only cash; a failing amount hides the strip without a
  // warning.
  if (checksPaisa && !holdsWholeOrHalfRupees(amountText)) {
    hideOfferStrip();
    return update();
  }
  if (showsOfferStrip) {
    refreshOfferStrip();
    return applyFinalOfferRule();
  }
  // Pay later never asks for the strip from the number.
  if (payLater) return applyFinalOfferRule();
  showOfferStrip();
  // A status of 0 means the last report had no eligible offer, so the strip only reloads;
  // otherwise it is embedded when the amount is above 1, e.g. "1,500.00" reads 1500 and embeds,
  // while "0.50" or an unreadable amount (read as 0) does not.
  if (isTriedToApplyOfferStatus == 0) {
    refreshOfferStrip();
  } else if (readDecimal(amountWithoutGrouping(amountText)).value_or(0) > 1) {
    embedOfferStrip();
  }
  applyFinalOfferRule();
}

void PaymentModesDetailsVC::amountEntered() {
  const std::string amountText = amountTxt->text;
  // Cash accepts only amounts the paisa rule passes; a failure warns, resets the offer status to
  // not reported and hides the strip.
  if (inputs.paymentModeType == PaymentModeType::cash && !holdsWholeOrHalfRupees(amountText)) {
    warn("Please enter .00 or .50 paisa only");
    isTriedToApplyOfferStatus = -1;
    hideOfferStrip();
    return update();
  }
  if (showsOfferStrip) {
    refreshOfferStrip();
    return applyFinalOfferRule();
  }
  // Without a mobile number the strip is not asked for.
  if (mobileNoTxt->text.empty()) return applyFinalOfferRule();
  showOfferStrip();
  // Pay later asks for the strip but neither reloads nor embeds it.
  if (inputs.paymentModeType == PaymentModeType::payLater) return applyFinalOfferRule();
  refreshOfferStrip();
  if (!(isTriedToApplyOfferStatus == 0 && isOfferAppliedSuccessFully == 1)) embedOfferStrip();
  applyFinalOfferRule();
}

// The strip asks for the offers of this customer, amount and the merchant's terminals.
void PaymentModesDetailsVC::refreshOfferStrip() {
  // The amount goes without grouping commas; the terminals are the merchant's selected ones, not
  // only this form's.
  paymentOfferBannerVC()->reloadData(mobileNoTxt->text, amountWithoutGrouping(amountTxt->text),
                                     KassioState::shared().selectedTidNumbers());
}

void PaymentModesDetailsVC::embedOfferStrip() {
  auto strip = std::dynamic_pointer_cast<Screen>(paymentOfferBannerVC());
  // The strip is added only when it has no parent yet, so repeated calls embed it once; a strip
  // that is not a Screen is never embedded.
  if (strip && !strip->parent()) addChild(strip, viewPaymentOffer.lock());
}

void PaymentModesDetailsVC::showOfferStrip() { wantsOfferStrip = showsOfferStrip = true; }

void PaymentModesDetailsVC::hideOfferStrip() { wantsOfferStrip = showsOfferStrip = false; }

// The strip the form asked for shows only while the customer has an eligible offer.
void PaymentModesDetailsVC::applyFinalOfferRule() {
  // Eligibility is optional: until the strip reports, "== true" fails, so a requested strip stays
  // hidden; hideOfferStrip also clears the request.
  showsOfferStrip = wantsOfferStrip && isEligibleOfferAvail == true;
  update();
}

// ---- Answers ----

void PaymentModesDetailsVC::didAuthorise(const std::optional<AuthMPosData>& answer) {
  // No answer, or an answer with none of the four products enabled, keeps the cross-sale button
  // hidden.
  offersCrossSale = answer && (answer->instaEnabled || answer->jumboEnabled || answer->leEnabled ||
                               answer->businessCreditCardsEnabled);
  update();
}

void PaymentModesDetailsVC::getCustomerRecognitionBoolAction(const Notification& note) {
  // A note whose object is not a bool turns recognition on.
  isCustomerRecognition = anyAs<bool>(note.object).value_or(true);
}

void PaymentModesDetailsVC::offerApplied(const Notification& note) {
  // Missing or mistyped keys leave the values as they were; nothing is redrawn here.
  if (auto payable = userInfoAs<double>(note, "amt")) amount = *payable;
  if (auto selected = userInfoAs<bool>(note, "isSelected")) isOfferApplied = *selected;
}

void PaymentModesDetailsVC::isEligibleOfferAvailAction(const Notification& note) {
  if (auto eligible = userInfoAs<bool>(note, "isEligibleOffer")) isEligibleOfferAvail = *eligible;
  // The answer usually comes after the form asked for the strip, so it may show it as well as hide it.
  isTriedToApplyOfferStatus = isOfferAppliedSuccessFully = isEligibleOfferAvail == true ? 1 : 0;
  applyFinalOfferRule();
}

void PaymentModesDetailsVC::didRecogniseCustomer(const LoyaltyResponse& response) {
  // Any status other than "Success" leaves the customer panels as they are.
  if (response.status != "Success") return;
  // A response without loyalty details counts as a returning customer, so the list is shown and
  // fed this response.
  const bool isNewCustomer = response.loyaltyDetail && response.loyaltyDetail->customer == "new";
  showsWelcome = isNewCustomer;
  showsKnownCustomer = !isNewCustomer;
  if (!isNewCustomer) custRecogCollectionViewManager()->update(response);
  update();
}

void PaymentModesDetailsVC::didFindPayLaterCustomer(const GetCustomerResponse& response) {
  // "L114" marks a new customer and clears the fields; "S101" fills them from the answer, with
  // empty text for missing parts; any other answer changes nothing and nothing is redrawn.
  if (response.status == "Failed" && response.errorCode == "L114") {
    isNew = true;
    addressTxt->text.clear();
    nameTxt->text.clear();
  } else if (response.status == "Success" && response.errorCode == "S101") {
    isNew = false;
    addressTxt->text = response.address.value_or("");
    nameTxt->text = response.name.value_or("");
  }
}

void PaymentModesDetailsVC::didCheckUpi(const SimpleAPIResponse& response) {
  // Both the status and the code must match; every other answer marks the ID invalid.
  upiVerified = response.status == "Success" && response.statusCode == "S101";
  update();
}

// ---- Contacts ----

void PaymentModesDetailsVC::contactListButtonTapped() {
  // This screen is the picker's delegate, so the choice arrives in contactPickerDidSelectContact.
  pickContact(*this, std::static_pointer_cast<Self>(shared_from_this()));
}

// A contact without a phone number leaves the form as it is.
void PaymentModesDetailsVC::contactPickerDidSelectContact(const Contact& contact) {
  auto number = mobileNumberOf(contact);
  if (!number) return;
  mobileNoTxt->text = *number;
  // Passing false skips the paisa check, since picking a contact does not end editing of the
  // amount.
  mobileNumberEntered(false);
}

// ---- Option panel and preview ----

void PaymentModesDetailsVC::didTapRadioButton(View* sender) {
  if (!sender) return;
  // The tapped radio's tag, 0 to 2 from addOption, becomes the selected option.
  selectedOptionID = sender->tag;
  update();
}

void PaymentModesDetailsVC::didTapPreviewButton(View* sender) {
  if (!sender) return;
  // Tag 0 is the SMS preview; any other tag shows the link preview.
  const auto title = localize(sender->tag == 0 ? "SMS Preview" : "Link Preview");
  present(PreviewPopupVC::make(title, previewMessage(KassioState::shared().dbaName, amountTxt->text)), true);
}

// ---- Closing ----

void PaymentModesDetailsVC::closeButtonTapped() {
  // Set before popping so that end-of-editing work triggered by the screen leaving is skipped.
  isBack = true;
  if (auto* stack = navigationController()) stack->popViewController(true);
}

void PaymentModesDetailsVC::qrCodeVCDidClose() {
  // After the QR screen closes the stack returns to its root screen, not to this form.
  if (auto* stack = navigationController()) stack->popToRootViewController(true);
}

void PaymentModesDetailsVC::paymentModeStatusDidClose() {
  // The status screen closing also returns the stack to its root screen.
  if (auto* stack = navigationController()) stack->popToRootViewController(true);
}

}  // namespace kassio
