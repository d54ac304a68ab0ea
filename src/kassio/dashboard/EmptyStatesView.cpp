/*
 * Builds the placeholder view: a vertical stack with an image, a bold centred title and a grey
 * centred subtitle. Each setter stores its value in a field, then pushes it to its outlet, so the
 * outlets must already exist; make loads the view at once for that reason. The attributed title
 * goes through colouringRange, which works in UTF-16 units so the fixed highlight range matches
 * the header's count, and splits the text into at most three runs.
 */
#include "kassio/dashboard/EmptyStatesView.h"

#include <unicode/unistr.h>

#include <algorithm>

#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

namespace {

// The call to action inside the title, in UTF-16 units.
constexpr int kHighlightLocation = 9;
// With location 9 this covers units 9 through 23 of the title.
constexpr int kHighlightLength = 15;
const Color kPlatformBlue{0x00, 0x7A, 0xFF, 1};
constexpr double kTitleSize = 16;

// toUTF8String appends to `out` and returns it, so `out` starts empty to hold only this text.
std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  return text.toUTF8String(out);
}

// The text with the UTF-16 range [location, location + length) in `color`. The range is cut to
// the text and widened to whole code points: a title shorter than the range is coloured as far
// as it goes instead of failing.
AttributedString colouringRange(const std::string& text, int location, int length, const Font& font,
                                const Color& color) {
  const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  const int size = units.length();
  // A 5-unit title gives start 5, equal to size, so no unit is blue and the whole text becomes one
  // plain run.
  int start = std::min(location, size);
  // A start that lands on the second half of a surrogate pair moves back to the pair's first unit,
  // so no character is split.
  if (start < size) start = units.getChar32Start(start);
  // Example: a 20-unit title gives start 9 and limit clamp(24, 9, 20) = 20, so units 9 to 19 are
  // blue and no third run is added.
  int limit = std::clamp(location + length, start, size);
  if (limit < size) limit = units.getChar32Limit(limit);
  AttributedString result;
  const auto append = [&](int from, int to, std::optional<Color> runColor) {
    if (to > from) result.runs.emplace_back(utf8(units.tempSubStringBetween(from, to)), font, runColor);
  };
  append(0, start, std::nullopt);
  append(start, limit, color);
  append(limit, size, std::nullopt);
  // An empty title still gets one run in the font, so the label never receives an empty run list.
  if (result.runs.empty()) result.runs.emplace_back("", font);
  return result;
}

}  // namespace

std::shared_ptr<EmptyStatesView> EmptyStatesView::make() {
  auto view = std::make_shared<EmptyStatesView>();
  // Loaded here so the setters can reach the outlets right away.
  view->loadIfNeeded();
  return view;
}

void EmptyStatesView::loadView() {
  auto& content = add(contentStack, makeStack({.spacing = 8}));
  add(empatyStateImageView, content, makeImageView());
  add(titleLabel, content, makeLabel({.font = Font{"Lato-Bold", kTitleSize}, .lines = 0,
                                      .alignment = TextAlignment::center}));
  add(subTitleLabel, content, makeLabel({.font = Font{"Lato-Regular", 14}, .color = Color{0x5C, 0x63, 0x58, 1},
                                         .lines = 0, .alignment = TextAlignment::center}));
}

void EmptyStatesView::setTitleText(std::string value) {
  titleText_ = std::move(value);
  titleLabel->setText(titleText_);
}

void EmptyStatesView::setSubTitleText(std::string value) {
  subTitleText_ = std::move(value);
  subTitleLabel->setText(subTitleText_);
}

void EmptyStatesView::setTitleAttributedText(std::optional<std::string> value) {
  titleAttributedText_ = std::move(value);
  if (!titleAttributedText_) return;
  // Keeps the size the label was given in loadView, 16 unless changed; only the face turns
  // regular.
  const double size = titleLabel->font ? titleLabel->font->size : kTitleSize;
  titleLabel->setAttributedText(colouringRange(*titleAttributedText_, kHighlightLocation, kHighlightLength,
                                               Font{"Lato-Regular", size}, kPlatformBlue));
}

void EmptyStatesView::setEmptyStateImageName(std::string value) {
  emptyStateImageName_ = std::move(value);
  empatyStateImageView->image = Image::named(emptyStateImageName_);
}

}  // namespace kassio
