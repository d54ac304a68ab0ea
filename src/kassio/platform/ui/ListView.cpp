/*
 * Keeps a list's rows as two parallel vectors, index paths and cells, which reloadData fills from
 * the weakly held data source: built cells for the first rowsBuiltOnReload rows, null slots after
 * them. row, rows, cell and describe fill those slots on demand through build, which uses the
 * reloads_ counter to notice a data source that reloaded the list during its own call.
 */
#include "kassio/platform/ui/ListView.h"

#include <algorithm>

#include "kassio/platform/ui/OutletRegistry.h"

namespace kassio::platform {

void ListView::reloadData() {
  ++reloads_;
  rows_.clear();
  indexPaths_.clear();
  selected_.reset();
  auto source = dataSource.lock();
  if (!source) return;
  // Holds the list alive while data-source and delegate callbacks run, as they may drop the last
  // other owner.
  auto keep = shared_from_this();
  int sections = source->numberOfSections(*this);
  for (int section = 0; section < sections; ++section) {
    // A negative item count is read as none.
    int items = std::max(source->numberOfItems(*this, section), 0);
    for (int item = 0; item < items; ++item) {
      IndexPath path{section, item};
      // rows_.size() counts only cells kept, so rows skipped for a null cell do not use up the 64
      // built ones. Once the size reaches 64, every later path gets a null slot for build to fill.
      if (rows_.size() >= rowsBuiltOnReload) {
        rows_.push_back(nullptr);
        indexPaths_.push_back(path);
        continue;
      }
      auto cell = source->cellForItem(*this, path);
      if (!cell) continue;
      rows_.push_back(cell);
      indexPaths_.push_back(path);
      if (auto listener = delegate.lock()) listener->willDisplayCell(*this, *cell, path);
    }
  }
  // A page that is gone with the old rows leaves the list at its start.
  if (static_cast<std::size_t>(currentPage_) >= rowCount()) {
    currentPage_ = 0;
    contentOffset = {};
  }
}

std::shared_ptr<View> ListView::build(std::size_t row) const {
  auto& self = const_cast<ListView&>(*this);
  auto keep = self.shared_from_this();
  // Copied before the call, since the data source may reload the list and clear indexPaths_.
  const IndexPath path = indexPaths_[row];
  const auto reloadsBefore = reloads_;
  std::shared_ptr<View> cell;
  if (auto source = dataSource.lock()) cell = source->cellForItem(self, path);
  if (!cell) cell = std::make_shared<View>();
  if (reloads_ != reloadsBefore) return cell;  // the source reloaded the list meanwhile: not its row
  rows_[row] = cell;
  if (auto listener = delegate.lock()) listener->willDisplayCell(self, *cell, path);
  return cell;
}

std::shared_ptr<View> ListView::row(std::size_t row) const {
  if (row >= rows_.size()) return nullptr;
  return rows_[row] ? rows_[row] : build(row);
}

const std::vector<std::shared_ptr<View>>& ListView::rows() const {
  // Slots below rowsBuiltOnReload are never null, because reload keeps only cells it got, so the
  // scan starts there. describe and ownTexts therefore build every remaining cell.
  for (std::size_t row = rowsBuiltOnReload; row < rows_.size(); ++row)
    if (!rows_[row]) build(row);
  return rows_;
}

std::shared_ptr<View> ListView::cell(IndexPath indexPath) const {
  for (std::size_t row = 0; row < indexPaths_.size(); ++row)
    if (indexPaths_[row] == indexPath) return this->row(row);
  return nullptr;
}

std::optional<IndexPath> ListView::indexPathForRow(std::size_t row) const {
  if (row >= indexPaths_.size()) return std::nullopt;
  return indexPaths_[row];
}

bool ListView::selectRow(std::size_t row) {
  auto path = indexPathForRow(row);
  if (!path || !allowsSelection) return false;
  selected_ = path;
  auto keep = shared_from_this();
  if (auto listener = delegate.lock()) listener->didSelectItem(*this, *path);
  return true;
}

void ListView::scrollToPage(int page) {
  currentPage_ = page;
  // Nothing bounds the page here: a 320-point-wide list sent to page 2 rests at x 640.
  contentOffset = {frame.size.width * page, 0};
  auto keep = shared_from_this();
  if (auto listener = delegate.lock()) listener->didEndDecelerating(*this);
}

void ListView::scrollToItem(IndexPath indexPath, ScrollPosition, bool) {
  for (std::size_t row = 0; row < indexPaths_.size(); ++row) {
    if (indexPaths_[row] != indexPath) continue;
    // The row's index doubles as its page; position and animated are not used.
    currentPage_ = static_cast<int>(row);
    contentOffset = {frame.size.width * static_cast<double>(row), 0};
    return;
  }
}

std::vector<IndexPath> ListView::indexPathsForVisibleItems() const {
  if (!isPagingEnabled) return indexPaths_;
  if (currentPage_ < 0 || static_cast<std::size_t>(currentPage_) >= indexPaths_.size()) return {};
  return {indexPaths_[static_cast<std::size_t>(currentPage_)]};
}

void ListView::describe(nlohmann::ordered_json& out) const {
  View::describe(out);
  auto rows = nlohmann::ordered_json::array();
  for (const auto& cell : this->rows()) {
    nlohmann::ordered_json row = nlohmann::ordered_json::object();
    row["elements"] = cell->outlets() ? cell->outlets()->describe() : nlohmann::ordered_json::object();
    std::vector<std::string> texts;
    cell->visibleTexts(texts);
    row["texts"] = texts;
    rows.push_back(row);
  }
  out["rows"] = rows;
  if (isPagingEnabled) out["page"] = currentPage_;
}

void ListView::ownTexts(std::vector<std::string>& out) const {
  for (const auto& cell : rows()) cell->visibleTexts(out);
}

}  // namespace kassio::platform
