/*
 * Describes, for each toolkit view kind, how it is sized, drawn into a PNG with cairo and written
 * as HTML, as one ElementRow registered by addToolkitRows. A leaf row's measure returns a height
 * for a given width and may store shaped text in the box. paint, tag and the line height then
 * reuse that text and draw none when measure stored none. contentWidth gives the width a view asks
 * for, and sizing decides whether it fills its column or keeps its own size. Containers lay out
 * their children through arrange and childrenWidth. Both renderers read the same LayoutBox frames,
 * so the picture and the page place things alike.
 */
#include "host/ToolkitRows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/ElementLayout.h"
#include "host/HtmlRenderer.h"
#include "host/PngRenderer.h"
#include "kassio/platform/ui/ActivityIndicator.h"
#include "kassio/platform/ui/AnimationView.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/PageControl.h"
#include "kassio/ui/HorizontalPageController.h"

namespace kassio::host {

using platform::Color;
using platform::Rect;
using platform::Size;
using platform::View;

namespace {

constexpr double kButtonPadding = 12;  // each side of a title
constexpr double kButtonImageGap = 6;
constexpr double kButtonMinHeight = 44;  // a comfortable touch target
constexpr double kFieldMinHeight = 36;
constexpr double kFieldInset = 4;
constexpr double kIndicatorSize = 20;
constexpr double kAnimationSize = 80;
constexpr double kPageControlHeight = 26;
// Page dot diameter. With the 16-point pitch below, this leaves 9 points between dots, the same as
// the HTML's 4.5px margin on each side of a 7px dot.
constexpr double kPageDot = 7;
constexpr double kPageDotPitch = 16;
// Offset of web text from the left and top edges, and half the padding added to its measured
// height.
constexpr double kWebInset = 8;
constexpr Color kPageDotColor{0xC7, 0xC7, 0xCC, 1};
constexpr Color kCurrentPageDotColor{0x3C, 0x3C, 0x43, 1};
constexpr Color kIndicatorColor{0x8E, 0x8E, 0x93, 1};
constexpr Color kAnimationBack{0xEE, 0xF0, 0xF2, 1};
constexpr Color kAnimationMark{0x9C, 0xA3, 0xAF, 1};

// Zero when measure stored no text, so callers can add padding without a check.
double textHeight(const LayoutBox& box) { return box.text ? box.text->size().height : 0; }

std::string textColorCss(const TextSpec& textSpec) {
  return HtmlRenderer::fontCss(textSpec.font) + "color:" + HtmlRenderer::cssColor(textSpec.color) + ";";
}

// Labels: text of their own height, measured at their width.

const char* alignCss(platform::TextAlignment alignment) {
  // Any alignment other than centre, right and justified, natural included, maps to CSS left.
  switch (alignment) {
    case platform::TextAlignment::center:
      return "center";
    case platform::TextAlignment::right:
      return "right";
    case platform::TextAlignment::justified:
      return "justify";
    default:
      return "left";
  }
}

ElementRow<platform::Label> labelRow() {
  using platform::Label;
  return {
      .kind = "label",
      .leaf = true,
      .measure = [](const Label& label, ElementLayout& layout, double width, LayoutBox& box) -> double {
        // A label with no text spec measures 0 high. Otherwise its text is wrapped to the width
        // and kept in the box for paint and tag.
        auto textSpec = ElementLayout::labelText(label);
        if (!textSpec) return 0;
        box.text = layout.fit(*textSpec, width);
        return textHeight(box);
      },
      .contentWidth = [](const Label& label, ElementLayout& layout) -> double {
        auto textSpec = ElementLayout::labelText(label);
        // Shaped with no width bound. A label without text asks for no width.
        auto block = textSpec ? layout.shape(*textSpec, std::nullopt) : nullptr;
        return block ? block->size().width : 0;
      },
      .paint =
          [](const Label& label, PngRenderer&, cairo_t* cr, const LayoutBox& box) {
            // Drawn in the box's own coordinates, filling the frame, with the label's alignment.
            if (box.text) PngRenderer::drawText(cr, *box.text, {{0, 0}, box.frame.size}, label.textAlignment);
          },
      .css =
          ".k-label{display:flex;align-items:center}"
          ".k-text{display:block;width:100%;white-space:pre-wrap;overflow-wrap:anywhere}"
          ".k-one{white-space:pre;overflow:hidden;text-overflow:ellipsis}"
          ".k-clamp{display:-webkit-box;-webkit-box-orient:vertical;overflow:hidden}",
      .tag =
          [](const Label& label, const LayoutBox& box, HtmlTag& tag) {
            tag.classes += " k-label";
            if (auto textSpec = ElementLayout::labelText(label)) tag.style += textColorCss(*textSpec);
            // Lines as far apart as they were measured, so the text fills the box it was given.
            if (box.text) {
              // At least 1, so a layout with no lines does not divide by zero. For example, 3
              // lines measured 54 high give a line-height of 18.
              int lines = std::max(pango_layout_get_line_count(box.text->layout()), 1);
              tag.style += "line-height:" + HtmlRenderer::px(box.text->size().height / lines) + ";";
            }
          },
      .content =
          [](const Label& label, HtmlRenderer&, const LayoutBox&, std::string& out) {
            auto textSpec = ElementLayout::labelText(label);
            if (!textSpec) return;
            // One line gives an unwrapped, ellipsised line. More than one clamps to that many
            // lines. Zero or less leaves wrapping free.
            std::string style = std::string("text-align:") + alignCss(label.textAlignment) + ";";
            std::string classes = "k-text";
            if (textSpec->lines == 1) {
              classes += " k-one";
            } else if (textSpec->lines > 1) {
              classes += " k-clamp";
              style += "-webkit-line-clamp:" + std::to_string(textSpec->lines) + ";";
            }
            out += "<span class=\"" + classes + "\" style=\"" + style + "\">" + HtmlRenderer::textHtml(*textSpec) +
                   "</span>";
          },
  };
}

// Buttons: a title and an image side by side, centred; an image alone keeps its own size.

Rect fittedSize(Size natural, double width, double height) {
  // Only scales down, since the factor is at most 1. A 40×20 image in 30×30 gets min(1, 0.75, 1.5)
  // = 0.75, so 30×15. An image with no size gives an empty rect, which draws nothing.
  if (natural.width <= 0 || natural.height <= 0) return {};
  double factor = std::min({1.0, width / natural.width, height / natural.height});
  return {{0, 0}, {natural.width * factor, natural.height * factor}};
}

bool tinted(const platform::Image& image) {
  return image.renderingMode == platform::ImageRenderingMode::alwaysTemplate;
}

// Paints the fill first, then the image and the title as one centred group.
void paintButton(const platform::Button& button, PngRenderer& png, cairo_t* cr, const LayoutBox& box) {
  const auto& size = box.frame.size;
  if (button.backgroundImageColor) {
    PngRenderer::shapePath(cr, button, size);
    PngRenderer::setColor(cr, *button.backgroundImageColor);
    cairo_fill(cr);
  }
  Rect image;
  double titleWidth = box.text ? box.text->size().width : 0;
  if (button.image) {
    // With a title, the image gets what is left after both paddings, the title and the gap. Alone,
    // it may use the full width. For example, width 200 with a 100-wide title gives 200 − 24 − 100
    // − 6 = 70.
    double room = box.text ? size.width - 2 * kButtonPadding - titleWidth - kButtonImageGap : size.width;
    image = fittedSize(png.images().naturalSize(*button.image), std::max(room, 0.0), size.height);
  }
  // The gap only counts when both an image and a title are shown.
  double gap = image.width() > 0 && box.text ? kButtonImageGap : 0;
  // Starts the group so that image, gap and title are centred together. Width 200, image 40, gap 6
  // and title 100 give x = 27.
  double x = (size.width - image.width() - gap - titleWidth) / 2;
  if (image.width() > 0) {
    image.origin = {x, (size.height - image.height()) / 2};
    png.images().draw(cr, *button.image, image,
                      tinted(*button.image) ? std::optional(PngRenderer::effectiveTint(button)) : std::nullopt);
  }
  if (box.text) {
    double left = x + image.width() + gap;
    // The title rect runs to the right edge but is never narrower than the measured title.
    PngRenderer::drawText(cr, *box.text, {{left, 0}, {std::max(size.width - left, titleWidth), size.height}},
                          platform::TextAlignment::natural);
  }
}

ElementRow<platform::Button> buttonRow() {
  using platform::Button;
  return {
      .kind = "button",
      .leaf = true,
      .sizing =
          [](const Button& button) {
            // A button with only an image keeps the image's size. Any button with a title fills
            // its column.
            return button.title().empty() && button.image ? ElementSizing::own : ElementSizing::fill;
          },
      .measure = [](const Button& button, ElementLayout& layout, double width, LayoutBox& box) -> double {
        Size image = button.image ? layout.imageSize(*button.image) : Size{};
        auto textSpec = ElementLayout::buttonTitle(button);
        if (!textSpec)
          return image.width > width && image.width > 0 ? image.height * width / image.width : image.height;
        double imagePart = image.width > 0 ? image.width + kButtonImageGap : 0;
        // The title wraps in what is left after both paddings and, when there is an image, its
        // width plus the gap.
        box.text = layout.fit(*textSpec, width - 2 * kButtonPadding - imagePart);
        // At least 44 high, the text height plus 20, and never shorter than the image.
        return std::max({kButtonMinHeight, textHeight(box) + 20, image.height});
      },
      .contentWidth = [](const Button& button, ElementLayout& layout) -> double {
        double image = button.image ? layout.imageSize(*button.image).width : 0;
        auto textSpec = ElementLayout::buttonTitle(button);
        auto block = textSpec ? layout.shape(*textSpec, std::nullopt) : nullptr;
        // Title plus paddings plus image and gap, or just the image's width when there is no
        // title.
        return block ? block->size().width + 2 * kButtonPadding + (image > 0 ? image + kButtonImageGap : 0) : image;
      },
      .paint = paintButton,
      .css =
          "button.k{font:inherit;color:inherit;background-color:transparent;cursor:pointer;display:block}"
          ".k-button{position:absolute;inset:0;display:flex;align-items:center;justify-content:center;gap:6px;"
          "padding:0 12px;white-space:pre;overflow:hidden}"
          ".k-button img,.k-button .k-mask{flex:none}",
      .tag =
          [](const Button& button, const LayoutBox&, HtmlTag& tag) {
            tag.name = "button";
            if (button.backgroundImageColor) {
              auto fill = HtmlRenderer::cssColor(*button.backgroundImageColor);
              // The fill is a one-colour gradient set as background-image, so it lies over the
              // transparent background-color that button.k gets from the CSS.
              tag.style += "background-image:linear-gradient(" + fill + "," + fill + ");";
            }
            if (auto textSpec = ElementLayout::buttonTitle(button)) tag.style += textColorCss(*textSpec);
            // type="button", so in HTML it does not act as a form submit button.
            tag.attributes += " type=\"button\"";
            if (!button.enabled) tag.attributes += " disabled";
          },
      .content =
          [](const Button& button, HtmlRenderer& html, const LayoutBox& box, std::string& out) {
            bool titled = !button.title().empty();
            // Without a title, the side padding is dropped so the image can use the whole box.
            out += titled ? "<span class=\"k-button\">" : "<span class=\"k-button\" style=\"padding:0\">";
            if (button.image) {
              // Sized like the drawn picture: its own size, smaller when the button is.
              auto natural = html.images().naturalSize(*button.image);
              // The same scale-down-only factor as fittedSize. max(…, 1) keeps a zero natural size
              // from dividing by zero.
              double cap = std::min({1.0, box.frame.size.height / std::max(natural.height, 1.0),
                                     box.frame.size.width / std::max(natural.width, 1.0)});
              out += html.imageHtml(*button.image, tinted(*button.image), button, "",
                                    "width:" + HtmlRenderer::px(natural.width * cap) +
                                        ";height:" + HtmlRenderer::px(natural.height * cap) + ";");
            }
            if (auto textSpec = ElementLayout::buttonTitle(button))
              out += "<span>" + HtmlRenderer::textHtml(*textSpec) + "</span>";
            out += "</span>";
          },
  };
}

// Text fields: one line of text or placeholder, inset from the edges.

const char* inputMode(platform::KeyboardType type) {
  switch (type) {
    case platform::KeyboardType::numberPad:
      return "numeric";
    case platform::KeyboardType::decimalPad:
      return "decimal";
    case platform::KeyboardType::phonePad:
      return "tel";
    case platform::KeyboardType::emailAddress:
      return "email";
    default:
      return "text";
  }
}

ElementRow<platform::TextField> fieldRow() {
  using platform::TextField;
  return {
      .kind = "textField",
      .leaf = true,
      .measure = [](const TextField& field, ElementLayout& layout, double width, LayoutBox& box) -> double {
        // The text or placeholder wraps within the width less both insets.
        if (auto textSpec = ElementLayout::fieldText(field)) box.text = layout.fit(*textSpec, width - 2 * kFieldInset);
        // At least 36 high, otherwise the text height plus 16.
        return std::max(kFieldMinHeight, textHeight(box) + 16);
      },
      .paint =
          [](const TextField&, PngRenderer&, cairo_t* cr, const LayoutBox& box) {
            const auto& size = box.frame.size;
            // Only the text is drawn, inset 4 on each side. The field paints no border or
            // background of its own here.
            if (box.text)
              PngRenderer::drawText(cr, *box.text, {{kFieldInset, 0}, {size.width - 2 * kFieldInset, size.height}},
                                    platform::TextAlignment::natural);
          },
      .css =
          ".k-input{position:absolute;inset:0 4px;width:calc(100% - 8px);border:0;outline:0;padding:0;"
          "background:transparent;font:inherit;color:inherit}",
      .content =
          [](const TextField& field, HtmlRenderer&, const LayoutBox&, std::string& out) {
            // With no font set, the default font from the catalogue is used, matching what
            // fieldText measures with.
            auto font = field.font.value_or(FontCatalog::defaultFont());
            // Text and placeholder are escaped into attributes. A secure field becomes a password
            // input, and the first responder is marked with data-focused.
            out += "<input class=\"k-input\" type=\"" + std::string(field.isSecureTextEntry ? "password" : "text") +
                   "\" inputmode=\"" + inputMode(field.keyboardType) + "\" value=\"" +
                   HtmlRenderer::escape(field.text) + "\" placeholder=\"" + HtmlRenderer::escape(field.placeholder) +
                   "\" style=\"" + HtmlRenderer::fontCss(font) +
                   "color:" + HtmlRenderer::cssColor(field.textColor.value_or(Color::black())) + "\"" +
                   (field.enabled ? "" : " disabled") + (field.isFirstResponder() ? " data-focused" : "") + ">";
          },
  };
}

// Images: their natural size, scaled down to fit, centred in a column.

ElementRow<platform::ImageView> imageRow() {
  using platform::ImageView;
  return {
      .kind = "image",
      .leaf = true,
      .sizing = [](const ImageView&) { return ElementSizing::ownCentred; },
      .measure = [](const ImageView& view, ElementLayout& layout, double width, LayoutBox&) -> double {
        // No image means no height.
        if (!view.image) return 0;
        auto natural = layout.imageSize(*view.image);
        // The height follows the given width at the image's aspect: 200×100 at width 150 is 75
        // high. A zero-width image keeps its natural height.
        return natural.width > 0 ? width * natural.height / natural.width : natural.height;
      },
      .contentWidth = [](const ImageView& view, ElementLayout& layout) -> double {
        if (!view.image) return 0;
        auto natural = layout.imageSize(*view.image);
        auto height = ElementLayout::statedHeight(view);
        // A stated height scales the natural width: 200×100 with height 50 asks for 100.
        return height && natural.height > 0 ? natural.width * *height / natural.height : natural.width;
      },
      .paint =
          [](const ImageView& view, PngRenderer& png, cairo_t* cr, const LayoutBox& box) {
            // A template image is tinted with the view's effective tint. Other images are drawn in
            // their own colours.
            if (view.image)
              png.images().draw(cr, *view.image, {{0, 0}, box.frame.size},
                                view.isTemplate() ? std::optional(PngRenderer::effectiveTint(view)) : std::nullopt);
          },
      .css =
          ".k-img{position:absolute;inset:0;width:100%;height:100%;object-fit:contain}"
          ".k-mask{display:block;-webkit-mask-position:center;mask-position:center;-webkit-mask-size:contain;"
          "mask-size:contain;-webkit-mask-repeat:no-repeat;mask-repeat:no-repeat}",
      .content =
          [](const ImageView& view, HtmlRenderer& html, const LayoutBox&, std::string& out) {
            if (view.image) out += html.imageHtml(*view.image, view.isTemplate(), view, "k-img", "");
          },
  };
}

// Page controls: a dot a page, the current one darker.

bool showsDots(const platform::PageControl& pages) {
  // Shows dots for more than one page, or for one page unless hidesForSinglePage is set. Zero or
  // negative counts show nothing.
  return pages.numberOfPages > 1 || (pages.numberOfPages == 1 && !pages.hidesForSinglePage);
}

Color dotColor(const platform::PageControl& pages, int page) {
  return page == pages.currentPage ? pages.currentPageIndicatorTintColor.value_or(kCurrentPageDotColor)
                                   : pages.pageIndicatorTintColor.value_or(kPageDotColor);
}

ElementRow<platform::PageControl> pageControlRow() {
  using platform::PageControl;
  return {
      .kind = "pageControl",
      .leaf = true,
      .measure = [](const PageControl& pages, ElementLayout&, double, LayoutBox&) -> double {
        // A hidden control measures 0, so it takes no room in its column.
        return showsDots(pages) ? kPageControlHeight : 0;
      },
      .contentWidth = [](const PageControl& pages, ElementLayout&) -> double {
        return pages.numberOfPages * kPageDotPitch;
      },
      .paint =
          [](const PageControl& pages, PngRenderer&, cairo_t* cr, const LayoutBox& box) {
            if (!showsDots(pages)) return;
            const auto& size = box.frame.size;
            // The first dot's centre: the row of dots is centred, then half a pitch in. Width 100
            // with 3 pages gives (100 − 48) / 2 + 8 = 34, then 50 and 66.
            double x = (size.width - pages.numberOfPages * kPageDotPitch) / 2 + kPageDotPitch / 2;
            for (int page = 0; page < pages.numberOfPages; ++page, x += kPageDotPitch) {
              cairo_arc(cr, x, size.height / 2, kPageDot / 2, 0, 2 * std::numbers::pi);
              PngRenderer::setColor(cr, dotColor(pages, page));
              cairo_fill(cr);
            }
          },
      .css =
          ".k-pages{position:absolute;inset:0;display:flex;align-items:center;justify-content:center}"
          ".k-dot{width:7px;height:7px;margin:0 4.5px;border-radius:50%}",
      .content =
          [](const PageControl& pages, HtmlRenderer&, const LayoutBox&, std::string& out) {
            if (!showsDots(pages)) return;
            out += "<span class=\"k-pages\">";
            // The same dots in HTML; their size and spacing come from .k-dot.
            for (int page = 0; page < pages.numberOfPages; ++page)
              out += "<span class=\"k-dot\" style=\"background:" + HtmlRenderer::cssColor(dotColor(pages, page)) +
                     "\"></span>";
            out += "</span>";
          },
  };
}

// The page-position bar: one rounded bar, in the selected colour, where the page puts it.

ElementRow<HorizontalPageController> pageBarRow() {
  return {
      .kind = "pageBar",
      .leaf = true,
      .paint =
          [](const HorizontalPageController& bar, PngRenderer&, cairo_t* cr, const LayoutBox& box) {
            // The controller gives the bar's rect for this box size, or none, in which case
            // nothing is drawn.
            const auto area = bar.indicatorBar(box.frame.size);
            if (!area) return;
            cairo_save(cr);
            cairo_translate(cr, area->origin.x, area->origin.y);
            // Corner radius is half the box height, so a bar as tall as the box has round ends.
            PngRenderer::roundedPath(cr, area->width(), area->height(), box.frame.size.height / 2,
                                     platform::allCorners);
            PngRenderer::setColor(cr, bar.selectedColor.value_or(Color::black()));
            cairo_fill(cr);
            cairo_restore(cr);
          },
      .content =
          [](const HorizontalPageController& bar, HtmlRenderer&, const LayoutBox& box, std::string& out) {
            const auto area = bar.indicatorBar(box.frame.size);
            if (!area) return;
            // The HTML bar takes only the rect's x and width; it runs the box's full height.
            out += "<span style=\"position:absolute;left:" + std::to_string(area->origin.x) +
                   "px;top:0;width:" + std::to_string(area->width()) + "px;height:100%;border-radius:" +
                   std::to_string(box.frame.size.height / 2) +
                   "px;background:" + HtmlRenderer::cssColor(bar.selectedColor.value_or(Color::black())) +
                   "\"></span>";
          },
  };
}

// Activity indicators and animations: a fixed square, centred in a column.

ElementRow<platform::ActivityIndicator> indicatorRow() {
  using platform::ActivityIndicator;
  return {
      .kind = "activityIndicator",
      .leaf = true,
      .sizing = [](const ActivityIndicator&) { return ElementSizing::ownCentred; },
      .measure = [](const ActivityIndicator&, ElementLayout&, double, LayoutBox&) { return kIndicatorSize; },
      .contentWidth = [](const ActivityIndicator&, ElementLayout&) { return kIndicatorSize; },
      .paint =
          [](const ActivityIndicator&, PngRenderer&, cairo_t* cr, const LayoutBox& box) {
            const auto& size = box.frame.size;
            // Spokes are sized from the shorter side, so a non-square box still gets a round
            // indicator.
            double radius = std::min(size.width, size.height) / 2;
            cairo_save(cr);
            cairo_translate(cr, size.width / 2, size.height / 2);
            cairo_set_line_width(cr, radius * 0.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // Eight spokes 45° apart, each running from 45% to 85% of the radius. Opacity rises
            // from 0.25 to 1, so the last spoke is solid.
            for (int spoke = 0; spoke < 8; ++spoke) {
              double angle = spoke * std::numbers::pi / 4;
              cairo_move_to(cr, std::cos(angle) * radius * 0.45, std::sin(angle) * radius * 0.45);
              cairo_line_to(cr, std::cos(angle) * radius * 0.85, std::sin(angle) * radius * 0.85);
              PngRenderer::setColor(cr, kIndicatorColor, 0.25 + 0.75 * spoke / 7);
              cairo_stroke(cr);
            }
            cairo_restore(cr);
          },
      .css =
          ".k-spinner{position:absolute;left:50%;top:50%;width:70%;height:70%;transform:translate(-50%,-50%);"
          "box-sizing:border-box;border:2px solid #8E8E93;border-top-color:transparent;border-radius:50%}",
      .content = [](const ActivityIndicator&, HtmlRenderer&, const LayoutBox&,
                    std::string& out) { out += "<span class=\"k-spinner\"></span>"; },
  };
}

ElementRow<platform::AnimationView> animationRow() {
  using platform::AnimationView;
  return {
      .kind = "animation",
      .leaf = true,
      .sizing = [](const AnimationView&) { return ElementSizing::ownCentred; },
      .measure = [](const AnimationView&, ElementLayout&, double, LayoutBox&) { return kAnimationSize; },
      .contentWidth = [](const AnimationView&, ElementLayout&) { return kAnimationSize; },
      .paint =
          [](const AnimationView& view, PngRenderer& png, cairo_t* cr, const LayoutBox& box) {
            const auto& size = box.frame.size;
            // The frame on show; an animation without frames shows its placeholder.
            if (auto frame = view.currentFrame()) return png.images().draw(cr, *frame, {{0, 0}, size}, std::nullopt);
            // The placeholder is a centred square. A box with no area draws nothing.
            double side = std::min(size.width, size.height);
            if (side <= 0) return;
            cairo_save(cr);
            cairo_translate(cr, (size.width - side) / 2, (size.height - side) / 2);
            // A rounded square with radius one sixth of its side, then a play triangle pointing
            // right inside it.
            PngRenderer::roundedPath(cr, side, side, side / 6, platform::allCorners);
            PngRenderer::setColor(cr, kAnimationBack);
            cairo_fill(cr);
            cairo_move_to(cr, side * 0.4, side * 0.3);
            cairo_line_to(cr, side * 0.7, side * 0.5);
            cairo_line_to(cr, side * 0.4, side * 0.7);
            cairo_close_path(cr);
            PngRenderer::setColor(cr, kAnimationMark);
            cairo_fill(cr);
            cairo_restore(cr);
          },
      .css =
          ".k-animation{position:absolute;inset:0;margin:auto;aspect-ratio:1;max-width:100%;max-height:100%;"
          "border-radius:16%;background:#EEF0F2}",
      .content =
          [](const AnimationView& view, HtmlRenderer& html, const LayoutBox&, std::string& out) {
            // void(...) lets the early return match the lambda's void result.
            if (auto frame = view.currentFrame()) return void(out += html.imageHtml(*frame, false, view, "k-img", ""));
            out += "<span class=\"k-animation\"></span>";
          },
  };
}

// Web views: the readable text of their page in a picture; the page itself in HTML.

ElementRow<platform::WebView> webRow() {
  using platform::WebView;
  return {
      .kind = "web",
      .leaf = true,
      .measure = [](const WebView& web, ElementLayout& layout, double width, LayoutBox& box) -> double {
        if (auto textSpec = ElementLayout::webText(web))
          box.text = layout.shape(*textSpec, std::max(width - 2 * kWebInset, 0.0));
        // At least 44 high, otherwise the text plus an inset above and below.
        return std::max(kButtonMinHeight, textHeight(box) + 2 * kWebInset);
      },
      .paint =
          [](const WebView&, PngRenderer&, cairo_t* cr, const LayoutBox& box) {
            // Text is drawn at the inset, as shaped in measure. With no readable text, the box
            // stays blank.
            if (!box.text) return;
            cairo_move_to(cr, kWebInset, kWebInset);
            box.text->draw(cr);
          },
      .css = ".k-web{position:absolute;inset:0;width:100%;height:100%;border:0}",
      .content =
          [](const WebView& web, HtmlRenderer&, const LayoutBox&, std::string& out) {
            // The page goes into srcdoc escaped. An empty sandbox attribute applies every iframe
            // restriction the HTML standard defines.
            out += "<iframe class=\"k-web\" sandbox=\"\" srcdoc=\"" + HtmlRenderer::escape(web.html()) + "\"></iframe>";
          },
  };
}

// Stack views: their children along the axis with the spacing.

double stackHorizontally(const platform::StackView& stack, ElementLayout& layout, LayoutBox& box, double width) {
  // Lays out a horizontal stack and returns its height, the tallest child plus padding. A stack
  // with no visible children is 0 high.
  auto children = ElementLayout::visibleSubviews(stack);
  if (children.empty()) return 0;
  double pad = ElementLayout::insetOf(stack);
  // The width left for children after padding and gaps. Width 320, pad 10 and 3 children at
  // spacing 8 give 300 − 16 = 284.
  double free = std::max(width - 2 * pad, 0.0) - stack.spacing * static_cast<double>(children.size() - 1);
  // Children of a fixed width keep it; the others share what is left, in proportion to what
  // their content asks for when it does not all fit, evenly when there is room to spare.
  std::vector<double> widths(children.size());
  std::vector<bool> flexible(children.size());
  double flexibleNeed = 0;
  std::size_t flexibleCount = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto& child = *children[i];
    // Only children with no stated width that size to fill can grow or shrink. The others keep
    // their natural width.
    flexible[i] = !ElementLayout::statedWidth(child) && layout.sizing(child) == ElementSizing::fill;
    // Natural widths are asked for within what is still free after the fixed children before this
    // one.
    widths[i] = layout.naturalWidth(child, std::max(free, 0.0));
    if (flexible[i]) {
      flexibleNeed += widths[i];
      ++flexibleCount;
    } else {
      // Fixed children use up their width first, so the flexible ones share the rest.
      free -= widths[i];
    }
  }
  free = std::max(free, 0.0);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (!flexible[i]) continue;
    // With room to spare, each flexible child gets an even share of the slack. Free 200 and needs
    // 50 and 70 give 90 and 110.
    if (flexibleNeed <= free) {
      widths[i] += (free - flexibleNeed) / static_cast<double>(flexibleCount);
    } else {
      // When needs overflow, widths shrink in proportion: free 200 and needs 150 and 250 give 75
      // and 125.
      widths[i] = flexibleNeed > 0 ? free * widths[i] / flexibleNeed : 0;
    }
  }
  std::vector<LayoutBox> placed;
  double row = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    placed.push_back(layout.place(*children[i], widths[i]));
    // The row is as tall as the tallest placed child.
    row = std::max(row, placed.back().frame.size.height);
  }
  double x = pad;
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto& item = placed[i];
    // Containers without a height of their own fill the row; content is centred on it.
    if (!layout.isLeaf(*children[i]) && !ElementLayout::statedHeight(*children[i])) item.frame.size.height = row;
    // Each child is centred vertically in the row, below the top padding. Children are placed left
    // to right with the spacing between them.
    item.frame.origin = {x, pad + (row - item.frame.size.height) / 2};
    x += item.frame.size.width + stack.spacing;
    box.children.push_back(std::move(item));
  }
  return row + 2 * pad;
}

ElementRow<platform::StackView> stackRow() {
  using platform::StackView;
  return {
      .kind = "stack",
      .arrange = [](const StackView& stack, ElementLayout& layout, LayoutBox& box, double width) -> double {
        // A horizontal stack goes through stackHorizontally. Any other axis flows down as a column
        // with the stack's spacing.
        if (stack.axis == platform::LayoutAxis::horizontal) return stackHorizontally(stack, layout, box, width);
        return layout.flowVertically(stack, ElementLayout::visibleSubviews(stack), box, width, stack.spacing, false);
      },
      .childrenWidth = [](const StackView& stack, ElementLayout& layout, double limit) -> double {
        // A vertical stack asks for its column width. A horizontal one asks for the sum of its
        // children's natural widths, the gaps and both insets.
        if (stack.axis == platform::LayoutAxis::vertical) return layout.columnWidth(stack, limit, false);
        auto children = ElementLayout::visibleSubviews(stack);
        if (children.empty()) return 0;
        // n children have n − 1 gaps between them.
        double inner = stack.spacing * static_cast<double>(children.size() - 1);
        for (const auto* child : children) inner += layout.naturalWidth(*child, limit);
        return inner + 2 * ElementLayout::insetOf(stack);
      },
  };
}

// Lists: rows one after another (down the list, or side by side), a paged list showing its
// current page; views added to the list itself (an empty-state message) after the rows.

double layRows(const platform::ListView& list, ElementLayout& layout, LayoutBox& box, double width) {
  const auto& rows = list.rows();
  double reach = 0;
  if (list.isPagingEnabled) {
    // A paged list shows the page it rests on; the others lie beside it, cut off.
    box.clips = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->hidden) continue;
      LayoutBox page = layout.place(*rows[i], width);
      // row keeps the index into rows, hidden rows included, not the visible position.
      page.row = static_cast<int>(i);
      // Page i sits (i − current page) widths from the left. With page 2 current, page 0 is at −2
      // widths and page 3 at +1.
      page.frame.origin = {(static_cast<double>(i) - list.currentPage()) * width, 0};
      reach = std::max(reach, page.frame.size.height);
      box.children.push_back(std::move(page));
    }
  } else if (list.scrollDirection == platform::ListView::ScrollDirection::horizontal) {
    // Side by side from the leading edge; rows past the list's width are scrolled out of view.
    box.clips = true;
    double across = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->hidden) continue;
      // A row with a stated width keeps it. The others take the list's width.
      LayoutBox cell = layout.place(*rows[i], ElementLayout::statedWidth(*rows[i]).value_or(width));
      cell.row = static_cast<int>(i);
      cell.frame.origin = {across, 0};
      // Cells advance by their width plus interitemSpacing, and the list is as tall as its tallest
      // cell.
      across += cell.frame.size.width + list.interitemSpacing;
      reach = std::max(reach, cell.frame.size.height);
      box.children.push_back(std::move(cell));
    }
  } else {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i]->hidden) continue;
      LayoutBox cell = layout.place(*rows[i], ElementLayout::statedWidth(*rows[i]).value_or(width));
      cell.row = static_cast<int>(i);
      // Rows stack downward with no spacing, each starting where the last ended.
      cell.frame.origin = {0, reach};
      reach += cell.frame.size.height;
      box.children.push_back(std::move(cell));
    }
  }
  // Views added to the list itself flow from reach, after the rows. The list is as tall as
  // whichever of the two reaches further.
  return std::max(reach, layout.flowVertically(list, ElementLayout::visibleSubviews(list), box, width, 0, true, reach));
}

ElementRow<platform::ListView> listRow() {
  return {
      .kind = "list",
      .arrange = layRows,
      // A list asks for no width of its own: its rows take the width it is given.
      .childrenWidth = [](const platform::ListView&, ElementLayout&, double) { return 0.0; },
  };
}

}  // namespace

void addToolkitRows(ElementKinds& kinds) {
  // Bases before their subclasses (scroll views before lists), as the lookup wants.
  kinds.add(ElementRow<platform::ScrollView>{.kind = "scroll"});
  kinds.add(listRow());
  kinds.add(pageBarRow());
  kinds.add(stackRow());
  kinds.add(labelRow());
  kinds.add(buttonRow());
  kinds.add(fieldRow());
  kinds.add(imageRow());
  kinds.add(pageControlRow());
  kinds.add(indicatorRow());
  kinds.add(animationRow());
  kinds.add(webRow());
}

}  // namespace kassio::host
