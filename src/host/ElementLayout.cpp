/*
 * Turns a view tree into a tree of LayoutBox frames for a given window width. `layout` pins the
 * root at the origin, and `place` asks the view's row in `kinds_` to measure its own content and
 * arrange its children. Without an arrange hook, `flowVertically` stacks the visible children
 * inside the container inset, or puts a child with a non-zero origin exactly at its frame origin.
 * A child's width comes from its stated frame width, from `naturalWidth` when its sizing is not
 * fill, or from the column. The text helpers build TextSpec values for labels, buttons, fields and
 * web views, which `fit` shapes.
 */
#include "host/ElementLayout.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace kassio::host {

using platform::View;

namespace {

// Padding on every side of a view with rounded corners or a border; `columnWidth` and
// `flowVertically` both use it.
constexpr double kContainerInset = 12;
constexpr platform::Color kPlaceholderColor{60, 60, 67, 0.3};
constexpr platform::Color kWebTextColor{0x5C, 0x63, 0x58, 1};

// An origin of exactly (0, 0) counts as none, so such a child is flowed in the column rather than
// pinned at its frame.
bool hasOrigin(const View& view) { return view.frame.origin.x != 0 || view.frame.origin.y != 0; }

// The readable text of a page: tags, scripts and styles dropped, blanks folded, the common
// entities decoded.
std::string plainText(const std::string& html) {
  static const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"},   {"&lt;", "<"},  {"&gt;", ">"},
                                                                 {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}};
  // Only the page side is lowered when folding, so `word` must already be lowercase; a word that
  // runs past the end of the page never matches.
  auto startsWith = [&](std::size_t at, const char* word, bool foldCase) {
    for (std::size_t i = 0; word[i]; ++i) {
      if (at + i >= html.size()) return false;
      char c = foldCase ? static_cast<char>(std::tolower(static_cast<unsigned char>(html[at + i]))) : html[at + i];
      if (c != word[i]) return false;
    }
    return true;
  };
  std::string text;
  // Adds one space only after some text and never after another space, so runs of blanks and tags
  // fold to one space and the text never starts with one.
  auto blank = [&] {
    if (!text.empty() && text.back() != ' ') text += ' ';
  };
  for (std::size_t at = 0; at < html.size();) {
    if (html[at] == '<') {
      // A script or style block is skipped whole: `block + 1` drops the '<', so "<script" looks
      // for "</script". With no closing tag, `at` runs to the end of the page.
      for (const char* block : {"<script", "<style"}) {
        if (!startsWith(at, block, true)) continue;
        std::string close = std::string("</") + (block + 1);
        while (at < html.size() && !startsWith(at, close.c_str(), true)) ++at;
      }
      // The rest of the tag, up to its '>', is dropped; an unclosed tag drops everything after it.
      auto end = html.find('>', at);
      at = end == std::string::npos ? html.size() : end + 1;
      blank();
      continue;
    }
    // Entities match case-sensitively and only from this table; any other '&' sequence is copied
    // as it stands, one character at a time.
    const auto* entity = std::find_if(std::begin(entities), std::end(entities),
                                      [&](const auto& item) { return startsWith(at, item.first, false); });
    if (entity != std::end(entities)) {
      text += entity->second;
      at += std::strlen(entity->first);
    } else if (std::isspace(static_cast<unsigned char>(html[at]))) {
      blank();
      ++at;
    } else {
      text += html[at++];
    }
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// One bullet for each character of a secure entry.
std::string bullets(const std::string& text) {
  std::string out;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) out += "\u2022";
  return out;
}

}  // namespace

// A zero or negative frame width counts as not stated.
std::optional<double> ElementLayout::statedWidth(const View& view) {
  return view.frame.size.width > 0 ? std::optional(view.frame.size.width) : std::nullopt;
}

std::optional<double> ElementLayout::statedHeight(const View& view) {
  return view.frame.size.height > 0 ? std::optional(view.frame.size.height) : std::nullopt;
}

double ElementLayout::insetOf(const View& view) {
  return view.cornerRadius > 0 || view.borderWidth > 0 ? kContainerInset : 0;
}

std::vector<const View*> ElementLayout::visibleSubviews(const View& view) {
  std::vector<const View*> result;
  for (const auto& child : view.subviews())
    if (!child->hidden) result.push_back(child.get());
  return result;
}

// `runs` points into the label's attributed text, so the label must outlive the TextSpec. A
// negative line count is clamped to 0.
std::optional<TextSpec> ElementLayout::labelText(const platform::Label& label) {
  if (label.text().empty()) return std::nullopt;
  TextSpec textSpec;
  textSpec.text = label.text();
  if (label.attributedText()) textSpec.runs = &*label.attributedText();
  textSpec.font = label.font.value_or(FontCatalog::defaultFont());
  textSpec.color = label.textColor.value_or(platform::Color::black());
  textSpec.alignment = label.textAlignment;
  textSpec.lines = std::max(label.numberOfLines, 0);
  return textSpec;
}

std::optional<TextSpec> ElementLayout::buttonTitle(const platform::Button& button) {
  if (button.title().empty()) return std::nullopt;
  TextSpec textSpec;
  textSpec.text = button.title();
  if (button.attributedTitle()) textSpec.runs = &*button.attributedTitle();
  textSpec.font = button.titleFont.value_or(platform::Font::systemFont(15));
  // The colour falls back from the title colour to the button's tint, then to `systemTint`.
  textSpec.color = button.titleColor.value_or(button.tintColor.value_or(systemTint));
  textSpec.alignment = platform::TextAlignment::center;
  return textSpec;
}

// Text wins over the placeholder; secure text shows only bullets. With both empty there is nothing
// to draw.
std::optional<TextSpec> ElementLayout::fieldText(const platform::TextField& field) {
  TextSpec textSpec;
  textSpec.font = field.font.value_or(FontCatalog::defaultFont());
  if (!field.text.empty()) {
    textSpec.text = field.isSecureTextEntry ? bullets(field.text) : field.text;
    textSpec.color = field.textColor.value_or(platform::Color::black());
  } else if (!field.placeholder.empty()) {
    textSpec.text = field.placeholder;
    textSpec.color = field.placeholderColor.value_or(kPlaceholderColor);
  } else {
    return std::nullopt;
  }
  return textSpec;
}

std::optional<TextSpec> ElementLayout::webText(const platform::WebView& web) {
  auto text = plainText(web.html());
  if (text.empty()) return std::nullopt;
  TextSpec textSpec;
  textSpec.text = std::move(text);
  textSpec.font = platform::Font::systemFont(14);
  textSpec.color = kWebTextColor;
  textSpec.lines = 0;
  return textSpec;
}

// The text is first shaped on one unbounded line and kept when it fits; 0.01 absorbs rounding, so
// a 120.005-wide line still fits 120. Otherwise it is shaped again, wrapped to `width`. A null
// shape is returned as it is.
std::shared_ptr<const TextBlock> ElementLayout::fit(const TextSpec& textSpec, double width) {
  auto line = text_.shape(textSpec, std::nullopt);
  if (!line || line->size().width <= width + 0.01) return line;
  return text_.shape(textSpec, width);
}

ElementSizing ElementLayout::sizing(const View& view) {
  const auto& row = kinds_.of(view);
  return row.sizing ? row.sizing(view) : ElementSizing::fill;
}

// A view whose sizing is not fill is treated as a leaf even when its kind is not one.
bool ElementLayout::isLeaf(const View& view) { return kinds_.of(view).leaf || sizing(view) != ElementSizing::fill; }

// A hidden root gives an empty box. The root is at least as tall as the window: 400 points of
// content in a 640-point window gives 640.
LayoutBox ElementLayout::layout(const View& root, platform::Size size) {
  if (root.hidden) return {};
  LayoutBox box = place(root, size.width);
  box.frame.origin = {0, 0};
  box.frame.size.height = std::max(box.frame.size.height, size.height);
  return box;
}

// `measure` may fill the box and returns the view's own content height; `arrange` or the default
// flow returns how far the children reach. A stated height wins unless the children reach further.
LayoutBox ElementLayout::place(const View& view, double width) {
  const auto& row = kinds_.of(view);
  LayoutBox box;
  box.view = &view;
  box.frame.size.width = std::max(width, 0.0);
  box.clips = view.clipsToBounds;
  double own = row.measure ? row.measure(view, *this, box.frame.size.width, box) : 0;
  double extent = row.arrange ? row.arrange(view, *this, box, box.frame.size.width)
                              : flowVertically(view, visibleSubviews(view), box, box.frame.size.width, 0, true);
  auto stated = statedHeight(view);
  box.frame.size.height = stated ? std::max(*stated, extent) : std::max(own, extent);
  return box;
}

// A stated width is returned even when it exceeds `limit`. Otherwise the result is the wider of
// the content and the children, capped at `limit`.
double ElementLayout::naturalWidth(const View& view, double limit) {
  if (auto stated = statedWidth(view)) return *stated;
  const auto& row = kinds_.of(view);
  double own = row.contentWidth ? row.contentWidth(view, *this) : 0;
  double inner = row.childrenWidth ? row.childrenWidth(view, *this, limit) : columnWidth(view, limit, true);
  return std::min(std::max(own, inner), limit);
}

// Each pinned child reaches its natural width plus its x less the inset. With an inset of 12, a
// 100-wide child at x 30 reaches 118, giving 142 in all. The inset is added only when there are
// children.
double ElementLayout::columnWidth(const View& parent, double limit, bool honourOrigins) {
  double pad = insetOf(parent);
  double inner = 0;
  auto children = visibleSubviews(parent);
  for (const auto* child : children) {
    double reach = naturalWidth(*child, limit) + (honourOrigins && hasOrigin(*child) ? child->frame.origin.x - pad : 0);
    inner = std::max(inner, reach);
  }
  return children.empty() ? inner : inner + 2 * pad;
}

// `reach` tracks the lowest pinned child, and `y` the bottom of the flowed stack. Spacing goes
// only between flowed children, and the result gets the bottom inset only when something was
// flowed.
double ElementLayout::flowVertically(const View& parent, const std::vector<const View*>& children, LayoutBox& box,
                                     double width, double spacing, bool honourOrigins, double top) {
  double pad = insetOf(parent);
  double column = std::max(width - 2 * pad, 0.0);
  double y = top + pad;
  double reach = top;
  bool flowed = false;
  for (const auto* child : children) {
    auto childSizing = sizing(*child);
    bool ownWidth = childSizing != ElementSizing::fill;
    if (honourOrigins && hasOrigin(*child)) {
      const auto& origin = child->frame.origin;
      // A pinned child that fills takes the width from its x to the right edge and is measured
      // against the full width, not the inset column; pinned children never move `y`.
      double childWidth =
          statedWidth(*child).value_or(ownWidth ? naturalWidth(*child, column) : std::max(width - origin.x, 0.0));
      LayoutBox placed = place(*child, childWidth);
      placed.frame.origin = origin;
      reach = std::max(reach, origin.y + placed.frame.size.height);
      box.children.push_back(std::move(placed));
      continue;
    }
    if (flowed) y += spacing;
    double childWidth = column;
    double x = pad;
    if (auto stated = statedWidth(*child)) {
      childWidth = *stated;
    } else if (ownWidth) {
      childWidth = naturalWidth(*child, column);
    }
    // Centred in the column: with an inset of 12, a column of 200 and a child 120 wide, x is 12 +
    // 40 = 52.
    if (childSizing == ElementSizing::ownCentred && childWidth < column) x = pad + (column - childWidth) / 2;
    LayoutBox placed = place(*child, childWidth);
    placed.frame.origin = {x, y};
    y += placed.frame.size.height;
    flowed = true;
    box.children.push_back(std::move(placed));
  }
  return flowed ? std::max(reach, y + pad) : reach;
}

}  // namespace kassio::host
