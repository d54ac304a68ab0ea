#include "kassio/paylater/PaylaterIntroductionVC.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

constexpr double kCardWidth = 358;
constexpr double kCardInset = 12;  // a rounded container keeps its children this far in

// Upper case by the root locale, the same on every device.
std::string uppercased(const std::string& text) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

}  // namespace

std::shared_ptr<PaylaterIntroductionVC> PaylaterIntroductionVC::make(Inputs inputs) {
  auto screen = makeScreen<Self>(std::move(inputs));
  // The details screen stays visible, dimmed, behind the introduction's card.
  screen->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  return screen;
}

const std::shared_ptr<PaylaterIntroductionCollectionViewManager>& PaylaterIntroductionVC::collectionViewManager() {
  if (!collectionViewManager_) collectionViewManager_ = std::make_shared<PaylaterIntroductionCollectionViewManager>();
  return collectionViewManager_;
}

// A card on a dimmed backdrop: the carousel, the page indicator under it and the Skip button.
void PaylaterIntroductionVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = Color{0, 0, 0, 0.4}}}));
  auto& card = add(containerView, makeStack({.spacing = 16,
                                             .box = {.origin = {16, 150}, .size = {kCardWidth, 0},
                                                     .background = Color::white()}}));
  add(collectionView, card, std::make_shared<CollectionView>());
  // The carousel's width is the card's inner width, so one page fills it exactly.
  collectionView->frame.size = {kCardWidth - 2 * kCardInset, 400};
  add(customPageControl, card, std::make_shared<CSPageControl>());
  onTap(add(skipButton, card,
            makeButton({.font = Font{"Inter-SemiBold", 16}, .titleColor = palette::brand, .box = {.size = {0, 44}}})),
        KASSIO_ACTION(skipButtonTapped));
}

void PaylaterIntroductionVC::viewDidLoad() {
  PaylaterIntroductionCollectionViewManager::styleIndicator(*customPageControl);
  // The kit's navigation stacks draw no bar, so there is none to hide.
  auto& manager = collectionViewManager();
  manager->setUp(collectionView.lock(), customPageControl.lock());
  manager->swipeCompletion = weakly(this, &Self::pageDidChange);
  customPageControl->numberOfPages = PaylaterIntroductionCollectionViewManager::pageCount;
  customPageControl->currentPage = 0;
  // It only follows the carousel.
  customPageControl->userInteractionEnabled = false;
  containerView->cornerRadius = 20;
  containerView->clipsToBounds = true;
}

void PaylaterIntroductionVC::update() {
  const bool lastPage = currentPage == PaylaterIntroductionCollectionViewManager::pageCount - 1;
  skipButton->setTitle(lastPage ? uppercased(localize("Done")) : localize("Skip"));
}

void PaylaterIntroductionVC::pageDidChange(int page) {
  currentPage = page;
  update();
}

void PaylaterIntroductionVC::skipButtonTapped() { dismiss(true); }

}  // namespace kassio
