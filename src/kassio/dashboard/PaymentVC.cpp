// PaymentVC: layout, the outlet filter, amount entry, the customer and the offer strip. Collect
// and the payment flows are in PaymentVCFlows.cpp.
#include "kassio/dashboard/PaymentVC.h"

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/dashboard/OutletFilterSelection.h"
#include "kassio/entry/FiltoraManager.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/entry/NotificationName.h"
#include "kassio/payment/ContactNumber.h"
#include "kassio/payment/ContactsAccess.h"
#include "kassio/payment/StringChecks.h"
#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/UserDefaults.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/text/NumberFormatter.h"
#include "kassio/platform/text/UnicodeText.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/platform/ui/Window.h"
#include "kassio/terminals/TerminalInfo.h"
#include "kassio/transactions/PaymentModeTransactionDelegate.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

// Hairline border of the amount card; the mobile number box is filled with kMobileBackground
// instead.
constexpr Color kFieldBorder{0xF4, 0xF3, 0xF3, 1};
constexpr Color kMobileBackground{0xF1, 0xF1, 0xF1, 1};
constexpr double kCollectGap = 20;  // Collect's distance from the foot while no keyboard is up
constexpr std::size_t kDigitsLimit = 10;  // digits of the rupees, and of a mobile number
// Characters allowed in the "payment for" field. shouldChangeCharacters checks each byte of a
// replacement against this set, so punctuation and any multi-byte character are refused.
constexpr std::string_view kDescriptionCharacters =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Text that cannot be read as a decimal counts as zero, so "" and "$" both give 0, and callers
// then treat the amount as not entered.
double decimalValue(const std::string& text) { return readDecimal(text).value_or(0); }

}  // namespace

// The transaction delegate is created here so that refreshEntry has one for the loyalty lookup.
// `mobile` starts as the caller's number. refreshEntry later overwrites it from the text field,
// and clears it when the field does not hold a well-formed number.
std::shared_ptr<PaymentVC> PaymentVC::make(Inputs inputs) {
  auto screen = makeScreen<Self>(std::move(inputs));
  screen->transactionDelegate = std::make_shared<PaymentModeTransactionDelegate>();
  screen->mobile = screen->inputs.mobile;
  return screen;
}

// Built once, on first use, from the terminals, mobile and cleaned amount of that moment. Later
// changes reach it through reloadData in reloadOfferStrip, not by rebuilding it. The chosen offer
// and payable come back through offerChosen.
const std::shared_ptr<OARPaymentOfferRedeemApiVC>& PaymentVC::paymentOfferBannerVC() {
  if (!paymentOfferBannerVC_) {
    paymentOfferBannerVC_ = KassioManager::getPaymentDetailBannerViewController(
        KassioState::shared().selectedTidNumbers(), mobileText(), cleanedAmount(txtTotalAmount->text), payMode,
        weakly(this, [](Self& screen, double payable, std::optional<EligibleOffer> offer) {
          screen.offerChosen(payable, offer);
        }));
  }
  return paymentOfferBannerVC_;
}

// Created on first use. viewDidLoad binds it to the collection view, and didRecogniseCustomer
// feeds it loyalty responses.
const std::shared_ptr<CustomerRecogCollectionViewManager>& PaymentVC::custRecogCollectionViewManager() {
  if (!custRecogCollectionViewManager_)
    custRecogCollectionViewManager_ = std::make_shared<CustomerRecogCollectionViewManager>();
  return custRecogCollectionViewManager_;
}

// Exactly ten characters that also pass startsLikeMobileNumber; "+919898989898" has thirteen and
// fails.
bool PaymentVC::isWellFormedMobile(std::string_view text) {
  return graphemeCount(text) == 10 && startsLikeMobileNumber(text);
}

// Only "$" and "," are removed. For example, "$1,23,456.50" becomes "123456.50", and any other
// character stays for the caller to reject.
std::string PaymentVC::cleanedAmount(const std::string& text) {
  std::string cleaned = text;
  std::erase_if(cleaned, [](char c) { return c == '$' || c == ','; });
  return cleaned;
}

// Whole rupees in the Indian grouping (1,00,000); with paise, the English grouping and two
// decimals (1,234.50). A "." or a "0" just typed after the point stays as typed.
std::string PaymentVC::formattedAmount(const std::string& typed) {
  const std::string cleaned = cleanedAmount(typed);
  // Empty text or a trailing point comes back untouched, so "$12." keeps its point while the paise
  // are still to be typed.
  if (cleaned.empty() || cleaned.back() == '.') return typed;
  if (contains(cleaned, ".")) {
    // "12.50" or "12.0" with the zero just typed stays as typed. Reformatting would turn "12.0"
    // into "12.00" and shift the caret's digit.
    if (cleaned.back() == '0') return typed;
    const auto value = readDecimal(cleaned);
    if (!value) return "$0.00";
    // Built once and shared by every call; 1234.5 becomes "$1,234.50".
    static const NumberFormatter twoDecimals("en_US", {.minimumFractionDigits = 2, .maximumFractionDigits = 2});
    return "$" + twoDecimals.string(*value);
  }
  // Anything but digits without a point, such as a minus sign, resets the field to "$0".
  const bool digits = std::all_of(cleaned.begin(), cleaned.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return "$0";
  // Indian grouping with no decimals: 123456 becomes "$1,23,456".
  static const NumberFormatter indian("en_IN", {.maximumFractionDigits = 0});
  return "$" + indian.string(decimalValue(cleaned));
}

// Reads the inner text field of the custom control, not its label.
std::string PaymentVC::mobileText() const { return txtMobileNumber->textFIeld->text; }

// ---- Layout ----

// The title bar with the outlet filter; the amount card (amount, what it is for); the customer's
// number with the contact button, the welcome block or the loyalty cards; the offer strip; and
// Collect at the foot.
void PaymentVC::loadView() {
  // Fixed 390×844 canvas; the frames below are placed on it directly.
  setView(makeView({.box = {.size = {390, 844}, .background = Color::white()}}));
  auto& bar = add(navBarView, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8,
                                         .box = {.origin = {16, 12}, .size = {358, 40}}}));
  onTap(add(closeButton, bar,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(onCloseClicked));
  closeButton->tintColor = palette::text;
  onTap(add(filterButton, bar, makeButton({.font = Font{"Inter-SemiBold", 16}, .titleColor = palette::text})),
        KASSIO_ACTION(locationFilterDropDownButtonTapped));
  add(terminalTitleLabel, makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption,
                                     .box = {.origin = {16, 56}, .size = {358, 20}}}));

  auto formView = makeStack({.spacing = 14, .box = {.origin = {16, 88}, .size = {358, 0}}});
  view()->addSubview(formView);
  auto& form = *formView;
  auto& top = add(viewTop, form, makeStack({.spacing = 8, .box = {.cornerRadius = 8, .border = kFieldBorder,
                                                                   .borderWidth = 1}}));
  add(lblTotalAmountStatic, top, makeLabel({.font = Font{"Lato-Regular", 14}, .color = palette::caption}));
  auto& amountField = add(txtTotalAmount, top, makeTextField({.font = Font{"Lato-Bold", 32}, .color = palette::text,
                                                               .keyboard = KeyboardType::decimalPad,
                                                               .box = {.size = {0, 48}}}));
  // Every edit reformats the field through amtValueChanged, which also recomputes `amount` and
  // Collect's state.
  on(amountField, ControlEvent::editingChanged, KASSIO_ACTION(amtValueChanged));
  add(txtPaymentFor, top, makeTextField({.font = Font{"Lato-Regular", 14}, .color = palette::text,
                                         .box = {.size = {0, 36}}}));

  auto& mobileBlock = add(viewMobile, form, makeStack({.spacing = 6}));
  add(lblMobileNumberStatic, mobileBlock, makeLabel({.font = Font{"Lato-Regular", 14}, .color = palette::caption}));
  auto line = makeStack({.axis = LayoutAxis::horizontal, .spacing = 8});
  mobileBlock.addSubview(line);
  // The keyboard type and the change handler go on the inner text field, because that is where the
  // number is typed.
  auto& number = add(txtMobileNumber, *line, CustomTextField::make());
  applyBox(number, {.size = {0, 52}, .background = kMobileBackground, .cornerRadius = 8});
  number.textFIeld->keyboardType = KeyboardType::numberPad;
  on(*number.textFIeld, ControlEvent::editingChanged, KASSIO_ACTION(textFieldDidChange));
  onTap(add(contactButton, *line,
            makeButton({.image = Image::named("contactBook").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(contactPickClicked));
  contactButton->tintColor = palette::brand;

  // One-point spacer that update hides and shows together with the welcome block.
  add(viewW, form, makeView({.box = {.size = {0, 1}}}));
  auto& welcome = add(welcomeView, form, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8,
                                                    .box = {.background = Color{0xE8, 0xF5, 0xE9, 1}}}));
  add(welcomeImageView, welcome, makeImageView({.image = Image::named("welcomeCustomer"), .box = {.size = {32, 32}}}));
  add(welcomeLabel, welcome, makeLabel({.font = Font{"Lato-Bold", 14}, .color = palette::text}));
  add(custRecogcollectionView, form, std::make_shared<CollectionView>());
  applyBox(*custRecogcollectionView, {.size = {0, 64}});
  // Container the offer strip is embedded into as a child screen by embedOfferStrip.
  add(viewPaymentOffer, form, makeView({.box = {.size = {0, 180}}}));

  // Collect sits on the root view, not in the form, so its bottom constraint can follow the
  // keyboard on its own.
  add(btnCollectPayment, makeButton({.font = Font{"Lato-Bold", 16},
                                     .box = {.origin = {16, 772}, .size = {358, 48}, .background = palette::brand,
                                             .cornerRadius = 8}}));
  onTap(*btnCollectPayment, KASSIO_ACTION(onCollectPaymentClicked));
  // Starts at kCollectGap; keyboardWillShow and keyboardWillHide move it.
  add(collectBtnBottomConstraint, kCollectGap);
}

void PaymentVC::viewDidLoad() {
  const auto self = std::static_pointer_cast<Self>(shared_from_this());
  // The screen becomes delegate of all three fields, so shouldChangeCharacters and the begin/end
  // editing calls reach it. The third one is the mobile control's inner field.
  for (TextField* field : {&*txtPaymentFor, &*txtTotalAmount, &*txtMobileNumber->textFIeld}) field->delegate = self;
  // Starting state: no offer strip, Collect disabled until an amount is entered, and the field
  // showing "$0".
  showsOfferStrip = false;
  btnCollectPayment->enabled = false;
  txtTotalAmount->text = "$0";
  // collectFilterSelection below always replaces terminalTitleLabel with the TID summary. Of what
  // this sets, only the filter button's title can last, and only when the selected outlet has no
  // title.
  showBusinessHubTID();
  custRecogCollectionViewManager()->setUp(custRecogcollectionView.lock());
  welcomeView->cornerRadius = 5;
  showsWelcome = showsKnownCustomer = false;
  applyOutletFilter();
  // Ends in refreshEntry, which runs update, so the first layout already reflects the filter and
  // the entry.
  collectFilterSelection();
}

void PaymentVC::viewWillAppear(bool) {
  // Observers are rebuilt on every appearance.
  observers_.clear();  // a screen shown again hears each notification once
  observers_.push_back(observe(NotificationName::bizViewFilterDidChangeSelection, weakly(this, [](Self& s, const Notification&) { s.applyOutletFilter(); })));
  observers_.push_back(observe(NotificationName::getFilterDataStringResponse, weakly(this, [](Self& s, const Notification&) { s.applyOutletFilter(); })));
  observers_.push_back(observe(NotificationName::locationFilterDidChangeSelection,
                               weakly(this, &Self::locationFilterDidChangeSelection)));
  observers_.push_back(observe(NotificationName::getCustomerRecognitionBoolResponse,
                               weakly(this, &Self::getCustomerRecognitionBoolAction)));
  // The recognition flag is requested only after its response observer is registered, so a reply
  // posted at once is still heard.
  Platform::current().notificationCenter->post(NotificationName::getCustomerRecognitionBool,
                                               std::static_pointer_cast<Screen>(shared_from_this()));
  observers_.push_back(observe(KassioManager::payableAmountNotification, weakly(this, &Self::offerApplied)));
  observers_.push_back(
      observe(KassioManager::isEligibleOfferNotification, weakly(this, &Self::isEligibleOfferAvailAction)));
  // Another part of the module can open the mode sheet or pop this screen by posting these names.
  observers_.push_back(observe("showPaymentMode", weakly(this, [](Self& s, const Notification&) { s.openModeSheet(); })));
  observers_.push_back(observe("showPaymentScreen", weakly(this, [](Self& s, const Notification&) { s.onCloseClicked(); })));
  observers_.push_back(observe(Window::keyboardWillShowNotification, weakly(this, &Self::keyboardWillShow)));
  observers_.push_back(observe(Window::keyboardWillHideNotification, weakly(this, &Self::keyboardWillHide)));
}

// The amount is the first thing asked for: its field takes the keyboard once the screen is up.
void PaymentVC::viewDidAppear(bool) {
  // Only the first appearance takes the keyboard; returning to the screen leaves focus where it
  // is.
  if (focusedOnce_) return;
  focusedOnce_ = true;
  txtTotalAmount->becomeFirstResponder();
}

void PaymentVC::update() {
  lblTotalAmountStatic->setText(localize("Enter amount"));
  txtPaymentFor->placeholder = localize("What is this payment for?");
  lblMobileNumberStatic->setText(localize("Mobile number"));
  // The caption above the box names the field; the box holds the number alone.
  txtMobileNumber->textLabel->hidden = true;
  txtMobileNumber->textFIeld->placeholder = localize("e.g. 9898989898");
  welcomeLabel->setText(localize("Welcome!"));
  // The spacer follows the welcome block, so both disappear together.
  welcomeView->hidden = viewW->hidden = !showsWelcome;
  custRecogcollectionView->hidden = !showsKnownCustomer;
  viewPaymentOffer->hidden = !showsOfferStrip;
  updateCollectTitle();
}

void PaymentVC::updateCollectTitle() {
  // A disabled Collect is drawn at half opacity. With no amount or zero, the title is plain
  // "Collect"; otherwise the amount rounded to two places is appended.
  btnCollectPayment->alpha = btnCollectPayment->enabled ? 1.0 : 0.5;
  const double value = amount.value_or(0);
  btnCollectPayment->setTitle(value == 0 ? localize("Collect")
                                         : localize("Collect") + " $" + makeAmountRoundedToDecimal(value, 2));
}

// ---- Outlet filter ----

// A business-hub TID stored as "TID|terminal JSON" names the screen's terminal.
void PaymentVC::showBusinessHubTID() {
  // The stored value is "TID|terminal JSON", optionally followed by "|" and more. For "T1|{…}|x",
  // tid is "T1" and json is "{…}". Nothing is shown when the bar is missing or the JSON does not
  // decode as TerminalInfo.
  auto stored = Platform::current().userDefaults->string("selectedNimbleportTID");
  if (!stored) return;
  const auto bar = stored->find('|');
  if (bar == std::string::npos) return;
  const std::string tid = stored->substr(0, bar);
  std::string json = stored->substr(bar + 1);
  if (const auto next = json.find('|'); next != std::string::npos) json.resize(next);
  if (!decodeJson<TerminalInfo>(std::string_view(json))) return;
  filterButton->setTitle("TID : " + tid);
  terminalTitleLabel->setText("TID : " + tid);
}

void PaymentVC::applyOutletFilter() {
  // With no outlet selected, the shared state and both labels are left as they are.
  const auto outlet = OutletFilterSelection::selectedOutlet(KassioState::shared().filterData());
  if (!outlet) return;
  // The outlet's company name becomes the module-wide business name.
  KassioState::shared().dbaName = outlet->companyName;
  if (outlet->outletTitle) filterButton->setTitle(*outlet->outletTitle);
  terminalTitleLabel->setText(address);
}

void PaymentVC::collectFilterSelection() {
  auto& state = KassioState::shared();
  // collect takes the current selection by move and returns the new one. selectedTerminals must be
  // assigned back before anything reads it again.
  auto picked = OutletFilterSelection::collect(state.filterData(), std::move(state.selectedTerminals));
  state.selectedTerminals = std::move(picked.terminals);
  terminalTitleLabel->setAttributedText(OutletFilterSelection::tidSummary(picked.tidNumbers));
  // A visible strip is refreshed with the caller's amount before refreshEntry recomputes
  // everything else.
  if (showsOfferStrip) reloadOfferStrip(inputs.amt);
  refreshEntry();
}

// The outlet picker: the chosen outlet becomes the module's, and the screen follows it.
void PaymentVC::locationFilterDropDownButtonTapped() {
  // With no filter data loaded, the picker gets an empty tree.
  auto picker = FiltoraManager::showPaymentDashBoard(
      KassioState::shared().filterData().value_or(MainFilterData{}), KassioManager::getSelectedUUID(), false,
      weakly(this, [](Self& screen, Uuid chosen) {
        // The module records the outlet first; the screen then reads it back, the outlet title
        // before the TID summary.
        KassioManager::setSelectedUUID(chosen);
        KassioManager::applyOutletSelection(chosen);
        screen.applyOutletFilter();
        screen.collectFilterSelection();
      }));
  show(picker);
}

// Collect stays above the keyboard.
void PaymentVC::keyboardWillShow(const Notification& note) {
  // Collect's distance from the foot becomes the keyboard height. A notification without a frame
  // leaves the constraint as it was.
  if (auto frame = userInfoAs<Rect>(note, Window::keyboardFrameEndKey)) collectBtnBottomConstraint->constant = frame->height();
}

void PaymentVC::keyboardWillHide(const Notification&) { collectBtnBottomConstraint->constant = kCollectGap; }

void PaymentVC::didSelectNimbleportTID(const Notification& sender) {
  // Only the first map's first entry is used; std::map order makes that the smallest TID key. An
  // empty list or an empty map changes nothing.
  const auto* terminals = std::any_cast<std::vector<std::map<std::string, TerminalInfo>>>(&sender.object);
  if (!terminals || terminals->empty() || terminals->front().empty()) return;
  const std::string tid = terminals->front().begin()->first;
  selectedTidList = {tid};
  filterButton->setTitle("TID : " + tid + " ");
  terminalTitleLabel->setText("TID : " + tid + " ");
}

void PaymentVC::locationFilterDidChangeSelection(const Notification& note) {
  // The object must be a JSON string of the filter tree. Anything else, or JSON that does not
  // decode, is ignored.
  const auto* text = std::any_cast<std::string>(&note.object);
  if (!text) return;
  auto tree = decodeJson<MainFilterData>(std::string_view(*text));
  if (!tree) return;
  KassioManager::setFilterData(std::move(*tree));
  // collectFilterSelection already ends in refreshEntry, so the entry is refreshed twice.
  collectFilterSelection();
  applyOutletFilter();
  refreshEntry();
}

// ---- Amount entry ----

void PaymentVC::amtValueChanged() {
  // Cleaned before reformatting, so paddedZero_ is judged on what was typed rather than on the
  // padded result.
  const std::string cleaned = cleanedAmount(txtTotalAmount->text);
  const auto point = cleaned.find('.');
  txtTotalAmount->text = formattedAmount(txtTotalAmount->text);
  // 1234.5 shows as 1,234.50: the next digit typed takes the place of that zero.
  paddedZero_ = point != std::string::npos && cleaned.size() - point == 2 && cleaned.back() != '0';
  amtString = txtTotalAmount->text;
  amount = decimalValue(cleanedAmount(txtTotalAmount->text));
  // `amount` was just assigned, so dereferencing it is sound. Collect is enabled exactly when the
  // amount is non-zero.
  btnCollectPayment->enabled = *amount != 0;
  updateCollectTitle();
}

void PaymentVC::textFieldDidBeginEditing(TextField& field) {
  if (&field != &*txtTotalAmount) return;
  // On focus, the amount field shows prefixString before the stored text with its "$" removed. The
  // other fields are ignored.
  std::erase(amtString, '$');
  txtTotalAmount->text = prefixString + amtString;
}

// Leaving any of the three fields, and each change to the mobile number, recomputes the customer,
// offer and Collect state.
void PaymentVC::textFieldDidEndEditing(TextField&, DidEndEditingReason) { refreshEntry(); }

void PaymentVC::textFieldDidChange() { refreshEntry(); }

bool PaymentVC::shouldChangeCharacters(TextField& field, Utf16Range range, const std::string& replacement) {
  // No field may start with a space.
  if (replacement == " " && range.location == 0) return false;
  const auto after = replacingUtf16Range(field.text, range.location, range.length, replacement);
  // A range that does not fit the current text is refused.
  if (!after) return false;
  if (&field == &*txtTotalAmount) {
    const bool atEnd = range.location + range.length == utf16Length(field.text);
    if (paddedZero_ && atEnd && !field.text.empty()) {
      // The formatter's zero gives way: a digit takes its place, a deletion takes it and the
      // digit typed before it.
      const bool digit = replacement.size() == 1 && replacement[0] >= '0' && replacement[0] <= '9';
      // Example: the field shows "$1,234.50" from a typed "1234.5". Typing 7 drops the 0 and gives
      // "$1,234.57". Backspace drops the 0 and the 5, leaving "$1,234.", which formattedAmount
      // keeps. The text is set here, so the edit itself is refused.
      if (digit || (replacement.empty() && range.length == 1)) {
        std::string text = field.text;
        text.pop_back();
        if (digit) text += replacement;
        else text.pop_back();
        field.text = text;
        amtValueChanged();
        return false;
      }
    }
    // Other deletions are always allowed.
    if (replacement.empty()) return true;
    const std::string cleaned = cleanedAmount(*after);
    const auto point = cleaned.find('.');
    // Without a point, the cleaned text may hold at most ten characters.
    if (point == std::string::npos) return cleaned.size() <= kDigitsLimit;
    if (cleaned.find('.', point + 1) != std::string::npos) return false;
    // At most ten characters before the point and two after it, so "12.345" is refused, as is a
    // second point.
    return point <= kDigitsLimit && cleaned.size() - point - 1 <= 2;
  }
  // Mobile numbers are capped at ten characters; their content is checked later by
  // isWellFormedMobile.
  if (&field == &*txtMobileNumber->textFIeld) return graphemeCount(*after) <= kDigitsLimit;
  if (&field == &*txtPaymentFor)
    return std::all_of(replacement.begin(), replacement.end(),
                       [](char c) { return kDescriptionCharacters.find(c) != std::string_view::npos; });
  return true;
}

// ---- Customer and offers ----

void PaymentVC::refreshEntry() {
  const std::string cleaned = cleanedAmount(txtTotalAmount->text);
  amount = decimalValue(cleaned);
  const std::string number = mobileText();
  // A number that is not well formed hides every customer and offer panel and stops, whatever the
  // amount.
  if (isWellFormedMobile(number)) {
    mobile = number;
    // The loyalty lookup runs only while customer recognition is on, with the first selected TID
    // or an empty string. Its answer arrives in didRecogniseCustomer.
    if (isCustomerRecognition && transactionDelegate) {
      const auto terminals = KassioState::shared().selectedTidNumbers();
      transactionDelegate->loyalty(number, terminals.empty() ? std::string() : terminals.front(),
                                   weakly(this, &Self::didRecogniseCustomer));
    }
  } else {
    showsWelcome = showsKnownCustomer = showsOfferStrip = false;
    mobile.clear();
    return update();
  }
  if (cleaned.empty()) {
    btnCollectPayment->enabled = false;
    return update();
  }
  // An amount that rounds to zero at two places keeps Collect disabled and hides the strip.
  paymentAmount = roundToDecimal(*amount, 2);
  if (paymentAmount == 0) {
    btnCollectPayment->enabled = false;
    showsOfferStrip = false;
    return update();
  }
  btnCollectPayment->enabled = true;
  // Once the strip is visible, an edit only reloads it with the new amount text.
  if (showsOfferStrip) {
    reloadOfferStrip(txtTotalAmount->text);
    return update();
  }
  // In pay-later mode the strip is never turned on here; only the eligible-offer flag below
  // decides.
  if (paymentModeType != PaymentModeType::payLater) {
    showsOfferStrip = true;
    // Status 0 (no eligible offer reported yet) reloads the strip. Otherwise the strip is embedded
    // once the amount reaches one rupee.
    if (isTriedToApplyOfferStatus == 0) {
      reloadOfferStrip(txtTotalAmount->text);
      return update();
    }
    if (*amount >= 1) {
      embedOfferStrip();
      return update();
    }
  }
  // An unset eligibility flag counts as not eligible.
  showsOfferStrip = isEligibleOfferAvail == true;
  update();
}

void PaymentVC::reloadOfferStrip(const std::string& amountText) {
  // The strip is always reloaded with the current mobile text and selected TIDs, together with the
  // amount text it is given.
  paymentOfferBannerVC()->reloadData(mobileText(), amountText, KassioState::shared().selectedTidNumbers());
}

void PaymentVC::embedOfferStrip() {
  auto strip = std::dynamic_pointer_cast<Screen>(paymentOfferBannerVC());
  // Embedded only when it has no parent yet, so repeated calls add it once.
  if (strip && !strip->parent()) addChild(strip, viewPaymentOffer.lock());
}

void PaymentVC::didRecogniseCustomer(const LoyaltyResponse& response) {
  // Any status but "Success" leaves the panels as they were.
  if (response.status != "Success") return;
  // Only an explicit "new" shows the welcome. A missing loyalty detail counts as a known customer
  // and feeds the cards.
  const bool isNewCustomer = response.loyaltyDetail && response.loyaltyDetail->customer == "new";
  showsWelcome = isNewCustomer;
  showsKnownCustomer = !isNewCustomer;
  if (!isNewCustomer) custRecogCollectionViewManager()->update(response);
  update();
}

void PaymentVC::offerChosen(double payablePaise, const std::optional<EligibleOffer>& offer) {
  selectedOffer = offer;
  // The typed amount is rounded to two places through its text form and read back.
  const double typed = decimalValue(roundToDecimalPoint(decimalValue(cleanedAmount(txtTotalAmount->text)), 2));
  paymentAmount = offerAmount = typed;
  amount = typed;
  // The payable comes in paise: 123450 gives 1234.5 for amount, paymentAmount and offerAmount. A
  // payable of zero or less keeps the typed amount.
  if (payablePaise > 0) paymentAmount = offerAmount = *(amount = payablePaise / 100);
  // Only Collect's title changes; the amount field keeps what was typed.
  updateCollectTitle();
}

void PaymentVC::getCustomerRecognitionBoolAction(const Notification& note) {
  const auto* on = std::any_cast<bool>(&note.object);
  // A missing or non-bool object counts as recognition on.
  isCustomerRecognition = on ? *on : true;
}

void PaymentVC::offerApplied(const Notification& note) {
  // Each key is applied only when present with the expected type. The title is not refreshed here.
  if (auto payable = userInfoAs<double>(note, "amt")) amount = *payable;
  if (auto selected = userInfoAs<bool>(note, "isSelected")) isOfferApplied = *selected;
  if (auto offer = userInfoAs<EligibleOffer>(note, "selectedOffer")) selectedOffer = *offer;
}

void PaymentVC::isEligibleOfferAvailAction(const Notification& note) {
  // A missing key keeps the previous flag.
  if (auto eligible = userInfoAs<bool>(note, "isEligibleOffer")) isEligibleOfferAvail = *eligible;
  showsOfferStrip = isEligibleOfferAvail == true;
  // Status 1 makes refreshEntry embed the strip rather than reload it.
  isTriedToApplyOfferStatus = isEligibleOfferAvail == true ? 1 : 0;
  update();
}

// ---- Contacts ----

void PaymentVC::contactPickClicked() { pickContact(*this, std::static_pointer_cast<Self>(shared_from_this())); }

void PaymentVC::contactPickerDidSelectContact(const Contact& contact) {
  auto number = mobileNumberOf(contact);
  // A contact without a usable number changes nothing.
  if (!number) return;
  txtMobileNumber->textFIeld->text = *number;
  // Refreshes the entry at once for the picked number.
  refreshEntry();
}

void PaymentVC::onCloseClicked() {
  // Does nothing when the screen is not in a navigation stack.
  if (auto* stack = navigationController()) stack->popViewController(true);
}

}  // namespace kassio
