/*
 * Feeds a payment mode's help steps to a horizontal, paged list and keeps a page control in step
 * with it. setUp keeps weak links to the list and the page control, sets the page count to the
 * number of steps, configures paging and attaches the adapter with the steps as its rows. fill
 * then sizes each card from the list's width and sets its styled text and picture.
 * didEndDecelerating moves the page control to the page the list stops on. Each weak link is
 * locked on use, so a view that is gone is skipped.
 */
#include "kassio/paylater/PaymentModesInfoCollectionViewManager.h"

#include <algorithm>

#include "kassio/paylater/BundleImage.h"
#include "kassio/paylater/LabelHeight.h"
#include "kassio/paylater/ListPaging.h"
#include "kassio/platform/text/Localization.h"

namespace kassio {

using namespace platform;

namespace {

// The font a step's card is measured with.
const Font kMeasureFont{"OpenSans-Regular", 14};
const Font kBoldFont{"OpenSans-Bold", 16};

}  // namespace

void PaymentModesInfoCollectionViewManager::setUp(const std::shared_ptr<ListView>& list,
                                                  const std::shared_ptr<PageControl>& pages,
                                                  std::optional<PaymentModeType> paymentModeType) {
  collectionView = list;
  pageControl = pages;
  paymentmodeType = paymentModeType;
  auto steps = paymentModeType ? infoSteps(*paymentModeType) : std::vector<InfoStep>{};
  pages->numberOfPages = static_cast<int>(steps.size());
  list->scrollDirection = ListView::ScrollDirection::horizontal;
  list->isPagingEnabled = true;
  list->interitemSpacing = minimumInteritemSpacing;
  attach(*list);
  setRows(std::move(steps), *list);
}

Size PaymentModesInfoCollectionViewManager::sizeForItem(const ListView& list, const InfoStep& step) {
  // For example, a list 390 wide gives cards 380 wide. A list narrower than 10 gives width 0
  // instead of a negative width.
  const double width = std::max(list.frame.size.width - 10, 0.0);
  return {width, labelHeight(step.text, kMeasureFont, width) + PaymentModesInfoCollectionViewCell::heightBesideText};
}

AttributedString PaymentModesInfoCollectionViewManager::stepText(const std::string& text) {
  const auto phrase = localize(boldPhrase);
  // An empty localised phrase is treated as not found, since find would match it at position 0.
  const auto at = phrase.empty() ? std::string::npos : text.find(phrase);
  if (at == std::string::npos) return AttributedString{{TextRun{text}}};
  AttributedString styled;
  if (at > 0) styled.runs.push_back(TextRun{text.substr(0, at)});
  styled.runs.push_back(TextRun{phrase, kBoldFont});
  // For example, if the phrase starts at 10 and is 18 long in a 40-character text, rest is 28 and
  // characters 28 to 39 form the last run. A phrase that ends the text adds no empty run.
  if (const auto rest = at + phrase.size(); rest < text.size()) styled.runs.push_back(TextRun{text.substr(rest)});
  return styled;
}

void PaymentModesInfoCollectionViewManager::fill(PaymentModesInfoCollectionViewCell& cell, const InfoStep& step,
                                                 IndexPath) {
  if (auto list = collectionView.lock()) cell.frame.size = sizeForItem(*list, step);
  // Aligned left; the kit's styled text carries no paragraph indent.
  cell.infoTextLabel->textAlignment = TextAlignment::left;
  cell.infoTextLabel->setAttributedText(stepText(step.text));
  cell.imageView->image = bundleImage(step.imageName);
}

void PaymentModesInfoCollectionViewManager::didEndDecelerating(ListView& list) {
  if (auto pages = pageControl.lock()) pages->currentPage = restingPage(list, static_cast<int>(rows().size()));
}

}  // namespace kassio
