/*
 * Lays out one terminal row and feeds its tag list. loadView stacks the radio image, a text column
 * and the default button into a bordered row, then adds a kGap spacer after it. The tags are a
 * horizontal collection view driven by NamesManager, a list adapter that holds the names and
 * prefixes each one in its FilterCVC cell; setNames and arrNames both go through it.
 */
#include "kassio/terminals/TIDTVC.h"

#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/ListAdapter.h"
#include "kassio/terminals/FilterCVC.h"

namespace kassio {

using namespace platform;

namespace {

// The row box is height - kGap tall and the spacer is kGap, so 92 + 6 fill the 98-point cell.
constexpr double kGap = 6;

}  // namespace

class TIDTVC::NamesManager final : public ListAdapter<std::string, FilterCVC> {
 protected:
  void fill(FilterCVC& cell, const std::string& name, IndexPath) override {
    cell.lblName->setText(FilterCVC::prefix + name);
  }
};

TIDTVC::TIDTVC() : namesManager_(std::make_shared<NamesManager>()) {}
TIDTVC::~TIDTVC() = default;

// The radio mark, a column of the texts and the tags, and the default button at the end.
void TIDTVC::loadView() {
  frame.size.height = height;
  auto& row = add(rowStack, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                       .box = {.size = {0, height - kGap}, .background = Color::white(),
                                               .cornerRadius = 8, .border = Color{0xD9, 0xDD, 0xE3, 1},
                                               .borderWidth = 1}}));
  add(imgSelection, row, makeImageView({.box = {.size = {24, 24}}}));
  auto& texts = add(textColumn, row, makeStack({.spacing = 2}));
  add(lblTIDName, texts, makeLabel({.font = Font{"Inter-SemiBold", 14}, .color = Color{0x17, 0x1F, 0x12, 1}}));
  add(lblAddress, texts,
      makeLabel({.font = Font{"Inter-Regular", 12}, .color = Color{0x5C, 0x63, 0x58, 1}, .lines = 2}));
  auto& tags = add(collectionView, texts);
  tags.scrollDirection = ListView::ScrollDirection::horizontal;
  tags.interitemSpacing = 6;
  tags.frame.size.height = FilterCVC::height;
  namesManager_->attach(tags);
  add(btnSetDefault, row, makeButton({.font = Font{"Inter-Medium", 12}, .box = {.size = {104, 32}}}));
  // The gap to the next row, kept when a long address takes a second line.
  add(rowGap, makeView({.box = {.size = {0, kGap}}}));
}

// The names are read back from the adapter; the cell keeps no copy of its own.
const std::vector<std::string>& TIDTVC::arrNames() const { return namesManager_->rows(); }

void TIDTVC::setNames(std::vector<std::string> names) { namesManager_->setRows(std::move(names), *collectionView); }

}  // namespace kassio
