#include "kassio/dashboard/DashboardTransactionListCollectionViewCell.h"

#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

struct BadgeLook {
  const char* title;
  const char* background;
  const char* accent;  // border and title
};
constexpr BadgeLook kInstant{"Instant", "#F2FBF5", "#36BC61"};
constexpr BadgeLook kOneDay{"One Day", "#FFF0C1", "#FFAA00"};


}  // namespace

// A white row holding a grey card: icons at the leading edge, the details in the middle and the
// amount with its badge at the trailing edge.
void DashboardTransactionListCollectionViewCell::loadView() {
  applyBox(*this, {.size = {0, rowHeight}});
  auto& container = add(containerView, makeView({.box = {.size = {0, rowHeight}, .background = Color::white()}}));
  auto& card = add(grayContainerView, container,
                   makeStack({.axis = LayoutAxis::horizontal, .spacing = 8,
                              .box = {.background = Color{0xF7, 0xF7, 0xF7, 1}, .cornerRadius = 8}}));
  add(transactionIconImageView, card, makeImageView({.box = {.size = {40, 40}}}));
  add(transactionStatusImageView, card, makeImageView({.box = {.size = {16, 16}}}));

  auto& details = add(detailsStack, card, makeStack({.spacing = 4}));
  add(cardNumberLabel, details, makeLabel({.font = Font{"Inter-Medium", 14}, .color = palette::text}));
  auto& channel = add(channelStack, details, makeStack({.axis = LayoutAxis::horizontal, .spacing = 4}));
  auto& paidVia = add(paidViaLbl, channel, makeLabel({.font = Font{"Inter-Regular", 12}, .color = palette::caption}));
  paidVia.setText(localize("Paid via"));
  add(cardIconImageView1, channel, makeImageView({.box = {.size = {24, 16}}}));
  add(cardIconImageView2, channel, makeImageView({.box = {.size = {24, 16}}}));
  add(ivLinkIcon, channel, makeImageView({.image = Image::named("linkIcon"), .box = {.size = {16, 16}}}));
  add(dateLabel, details, makeLabel({.font = Font{"Inter-Regular", 12}, .color = palette::caption}));

  // The amount keeps a fixed column, so a long channel caption cannot squeeze it.
  auto& amount = add(amountStack, card, makeStack({.spacing = 4, .box = {.size = {96, 0}}}));
  add(amountLabel, amount, makeLabel({.font = Font{"Inter-Medium", 16}, .color = palette::text,
                                      .alignment = TextAlignment::right}));
  add(flexiStatus, amount, makeButton({.font = Font{"Inter-Medium", 10},
                                       .box = {.size = {56, 20}, .cornerRadius = 10, .borderWidth = 1}}));
  setIsFlexi(false);
  setIsShowFlexi(false);
}

void DashboardTransactionListCollectionViewCell::setIsFlexi(bool value) {
  isFlexi_ = value;
  const BadgeLook& look = value ? kInstant : kOneDay;
  flexiStatus->setTitle(localize(look.title));
  flexiStatus->backgroundColor = Color::fromHex(look.background);
  flexiStatus->borderColor = Color::fromHex(look.accent);
  flexiStatus->titleColor = Color::fromHex(look.accent);
}

void DashboardTransactionListCollectionViewCell::setIsShowFlexi(bool value) {
  isShowFlexi_ = value;
  // The settlement badge is not shown in the dashboard's short list, eligible or not.
  flexiStatus->hidden = true;
}

}  // namespace kassio
